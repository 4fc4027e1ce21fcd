#pragma once
// The generated listings of the list windows: one report column per grid column, built at run time.
// Columns that fit on no page are left out and named to the person, not dropped silently.
#include <string>
#include <vector>

#include "forms/frame/U_Listagem.dfm.h"
#include "forms/frame/U_Listagem5.dfm.h"
#include "frame/U_Relatorio_Default.h"
#include "platform/report/Listing.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/cxGrid.h"

// What both families share: the building step over the two bands of their resources.
class TListagemBase {
public:
    // Titles of the columns the last CriaRelatorio left out.
    std::vector<std::string> ColunasOmitidas;

protected:
    // Lays the columns out on the listing's title and detail bands.
    void Monta(TF_Relatorio_Default& report, report::TQRBand& header, report::TQRBand& detail,
               db::TDataSet* dataSet, const std::vector<report::TListingColumn>& columns);
};

class TF_Listagem : public TF_Relatorio_Default, public TListagemBase, public TF_Listagem_Components {
public:
    explicit TF_Listagem(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Listagem"; }
    // The grid's visible columns: title alignment for the title, the column's for the text.
    void CriaRelatorio(vcl::TDBGrid* Grid);
};

class TF_Listagem5 : public TF_Relatorio_Default5, public TListagemBase, public TF_Listagem5_Components {
public:
    explicit TF_Listagem5(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Listagem5"; }
    // Every column of the grid; numeric fields right-aligned.
    void CriaRelatorio(vcl::TDBGrid* Grid);
    // The view's visible columns; string, numeric and date-time fields right-aligned.
    void CriaRelatorio(vcl::TcxGridTableView* cxGridTV);
    void CriaRelatorio(vcl::TcxGridDBBandedTableView* cxGridBDTV);
};

// The message that names the columns left out of a listing.
std::string MensagemColunasOmitidas(const std::vector<std::string>& Titulos);

// The list forms' print: builds the listing of the grid (first family without Versao5) or of the view,
// titles it, shows it in the preview window and frees both.
void ImprimeListagemGrade(const std::string& Titulo, vcl::TDBGrid* Grid, vcl::TcxGridTableView* View,
                          bool Versao5);
// Installs ImprimeListagemGrade as the list forms' print (done once at module start).
void InstalaImpressaoListagem();

extern TF_Listagem* F_Listagem;
extern TF_Listagem5* F_Listagem5;
