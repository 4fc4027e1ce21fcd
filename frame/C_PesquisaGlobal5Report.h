#pragma once
// The search and multi-select form created at load: the fifth lookup's search over a DevExpress grid, an
// optional filter on an active flag column and an optional check-box column; it answers a list of texts.
#include <memory>
#include <string>

#include "forms/frame/C_PesquisaGlobal5Report.dfm.h"
#include "frame/C_PesquisaGlobal2.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/Classes.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/cxGrid.h"

struct TParametrosPesquisa {
    std::string Sql;
    rtl::Variant ResultField = rtl::Variant(1);
    rtl::Variant DefaultField = rtl::Variant(2);
    rtl::Variant DefaultOperator = rtl::Variant(3);
    std::string nomeCampoAtivo;
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
    bool EscondeCheckAtivoInativo = false;
};

class TF_PesquisaGlobal5Report : public vcl::TForm, public TF_PesquisaGlobal5Report_Components {
public:
    explicit TF_PesquisaGlobal5Report(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_PesquisaGlobal5Report"; }

    static constexpr int kColunas = 11;

    TParametrosPesquisa parametrosPesquisa;

    // The chosen texts (see the header comment of the unit), or null on cancel or failure.
    std::unique_ptr<rtl::TStringList> Open();
    std::string Predicado(const std::string& operador, const std::string& valor) const;

    // The grid's column at a position (0 the check box, 10 the hidden active flag).
    vcl::TcxGridColumn* Coluna(int i) const { return grdPesquisaView->Columns(i); }

    void B_OKClick(rtl::TObject* Sender);
    void B_CancelaClick(rtl::TObject* Sender);
    void B_LocalizaClick(rtl::TObject* Sender);
    void FormShow(rtl::TObject* Sender);
    void FormKeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void btnSelecionarTodosClick(rtl::TObject* Sender);
    void btnDesmarcarTodosClick(rtl::TObject* Sender);
    void btnInverterSelecaoClick(rtl::TObject* Sender);
    void grdPesquisaViewDblClick(rtl::TObject* Sender);
    void grdPesquisaViewCustomDrawCell(vcl::TcxGridTableView* Sender, vcl::TcxCanvas* ACanvas,
                                       vcl::TcxGridTableDataCellViewInfo* AViewInfo, bool& ADone);

private:
    void Pesquisa();
    void ReabreConsulta();
    void Marca(int valor); // 0, 1, or -1 to invert
    std::unique_ptr<rtl::TStringList> Resultado();
    std::string campoAtivo;
    int posicaoSel = -1;
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
