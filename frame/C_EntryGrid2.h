#pragma once
// The list base form of the first family: the main query, the user's rights on its buttons, the filter
// builder, the sort by a clicked column title, the printed listing and the refresh of one row.
#include <functional>
#include <string>

#include "forms/frame/C_EntryGrid2.dfm.h"
#include "frame/C_DetailGrid2.h"
#include "frame/C_FiltroGlobal.h"
#include "frame/U_DURNA.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/cxGrid.h"

// How a list form prints its listing: the title, and the grid or one of the views (the others null). The
// report unit installs it; without one the print button tells the user the listing is not available.
using TImprimeListagem = std::function<void(const std::string& Titulo, vcl::TDBGrid* Grid,
                                            vcl::TcxGridTableView* View, bool Versao5)>;
void SetImprimeListagem(TImprimeListagem imprime);
void ImprimeListagem(const std::string& Titulo, vcl::TDBGrid* Grid, vcl::TcxGridTableView* View,
                     bool Versao5);

// What both list forms keep and do alike: the menu, the tool bar, the listing's grid or views and the
// commands that only forward. F is the form, C the components its resource adds (the menu and the tool
// bar among them).
template <class F, class C> class TListaComum : public C {
public:
    rtl::TComponent* Report = nullptr;
    vcl::TDBGrid* Grid = nullptr;
    vcl::TcxGridDBTableView* cxGridTV = nullptr;
    vcl::TcxGridDBBandedTableView* cxGridBandTV = nullptr;
    rtl::TStringList ReportFields;
    std::string Log_DURNA;

    void FormCreate(rtl::TObject*) { HabilitaLogAuditoria(); }
    void B_SairClick(rtl::TObject*) { static_cast<F&>(*this).Close(); }
    void Novo1Click(rtl::TObject*) { this->B_Novo->Click(); }
    void Altera1Click(rtl::TObject*) { this->B_Altera->Click(); }
    void Exclui1Click(rtl::TObject*) { this->B_Exclui->Click(); }
    void Filtro1Click(rtl::TObject*) { this->B_Filtro->Click(); }
    void Imprime1Click(rtl::TObject*) { this->B_Print->Click(); }
    void Sair1Click(rtl::TObject*) { this->B_Sair->Click(); }

protected:
    // Prints the listing of whichever of the grid and the views the form has.
    void ImprimeListagemDoForm(const std::string& titulo, bool Versao5) {
        if (Grid)
            ImprimeListagem(titulo, Grid, nullptr, Versao5);
        else if (cxGridTV)
            ImprimeListagem(titulo, nullptr, cxGridTV, Versao5);
        else if (cxGridBandTV)
            ImprimeListagem(titulo, nullptr, cxGridBandTV, Versao5);
    }
};

class TF_EntryGrid2 : public vcl::TForm, public TListaComum<TF_EntryGrid2, TF_EntryGrid2_Components> {
public:
    explicit TF_EntryGrid2(rtl::TComponent* AOwner);
    ~TF_EntryGrid2() override;
    std::string ClassName() const override { return "TF_EntryGrid2"; }

    std::string SQL_INICIAL_Filtro;
    std::string ULTIMO_CRITERIO_Filtro;
    std::string ULTIMO_ORDER_BY_Filtro;
    std::string ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    db::TSQLDataSet* MainTableFiltro = nullptr;
    db::TSQLDataSet* MainTable = nullptr;

    void SetMaintableFiltro(db::TSQLDataSet* Query);
    std::string GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    std::string GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    void AplicaFiltro(const std::string& Condicao);
    void AtualizaValueFields(const std::string& pChaveUnica);
    // The grid's title click: sorts by the column, ascending then descending on the next click.
    void OnCliqueTitulo(vcl::TColumn* Column);
    // Ascending-only sort that descendants bind to their grids.
    static void CliqueTituloGrid(rtl::TObject* Sender, vcl::TColumn* Column);

    void FormShow(rtl::TObject* Sender);
    void FormDestroy(rtl::TObject* Sender);
    void FormKeyPress(rtl::TObject* Sender, char32_t& Key);
    void B_FiltroClick(rtl::TObject* Sender);
    void B_PrintClick(rtl::TObject* Sender);
    virtual void B_AlteraClick(rtl::TObject* Sender);
    virtual void B_ExcluiClick(rtl::TObject* Sender);

private:
    std::string Filtra(const std::string& condicaoExtra, bool oculto, std::string& extraLida);
    static void Ordena(vcl::TColumn* Column, bool alterna);
};
