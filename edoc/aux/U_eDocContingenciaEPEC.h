/*
 * Joins the detail grid base with the components read from the form resource, and adds the state
 * of a run. The click handlers only choose a mode for marcarSelecao or processarSelecionadas,
 * while the two Q_Nota handlers keep the counters on screen in step with the dataset.
 */
#pragma once
// The pending-EPEC list: the company's NF-e issued in EPEC contingency that still await authorisation,
// ticked and handed to the in-process manager's resolve (transmit), or regenerated first (resolve).
#include <string>

#include "edoc/JanelasAuxiliares.h"
#include "forms/edoc/aux/U_eDocContingenciaEPEC.dfm.h"
#include "frame/C_DetailGrid5.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/cxGrid.h"

class TF_eDocContingenciaEPEC : public TF_DetailGrid5, public TF_eDocContingenciaEPEC_Components {
public:
    TF_eDocContingenciaEPEC(rtl::TComponent* AOwner, IGerenciadorContingenciaEPEC& gerenciador,
                            double codigoEmpresa);
    std::string ClassName() const override { return "TF_eDocContingenciaEPEC"; }

    void FormCreate(rtl::TObject* Sender);
    void FormShow(rtl::TObject* Sender);
    void Q_NotaAfterOpen(db::TDataSet* DataSet);
    void Q_NotaAfterScroll(db::TDataSet* DataSet);
    void B_GravaClick(rtl::TObject* Sender);
    void b_ResolverClick(rtl::TObject* Sender);
    void b_localizaClick(rtl::TObject* Sender);
    void b_SelecionarTodosClick(rtl::TObject* Sender);
    void b_DesmarcarTodosClick(rtl::TObject* Sender);
    void b_InverterSelecaoClick(rtl::TObject* Sender);
    void btnExportaRomaneioExcelClick(rtl::TObject* Sender);

    // Acts on rows whose SEL is 1; regerar rebuilds each of them before the manager is called.
    void processarSelecionadas(bool regerar);
    // 0 clears, 1 ticks, 2 inverts every row the grid shows.
    void marcarSelecao(int modo);
    void habilitarEdicao(bool a);
    void exibirLog(const std::string& texto, vcl::TColor cor);
    void copiarLogGerenciador();
    void regerarNFe(double id_nota_fiscal);

    // True only during a run; it makes scrolls of Q_Nota count as notes sent.
    bool vEnviandoSefaz = false;
    // Capped at the list's total whenever it is shown.
    int qtdEnvio = 0;

private:
    void escreverEnviados();
    void reabrirNotas();

    // Held by reference, so the manager must outlive the form.
    IGerenciadorContingenciaEPEC& gerenciador_;
    const double codigoEmpresa_;
};

namespace TextosContingenciaEPEC {
inline constexpr const char* kAguarde = "Aguarde o processamento em vermelho";
inline constexpr const char* kConcluido = "Processo Concluído";
} // namespace TextosContingenciaEPEC
