#pragma once
// The generated listings of the list windows: one report column per grid column, built at run time.
// Columns that fit on no page are left out and named to the person, not dropped silently.
#include <string>
#include <vector>

#include "frame/U_Relatorio_Default.h"
#include "platform/report/Listing.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/cxGrid.h"

// What both families share: the two bands and the building step.
class TListagemBase {
public:
    report::TQRBand* ColumnHeaderBand1 = nullptr;
    report::TQRBand* DetailBand1 = nullptr;
    // Titles of the columns the last CriaRelatorio left out.
    std::vector<std::string> ColunasOmitidas;

protected:
    // Binds the two bands of the listing's resource.
    void LigaBandas(TF_Relatorio_Default& report, const char* resource);
    void Monta(TF_Relatorio_Default& report, db::TDataSet* dataSet,
               const std::vector<report::TListingColumn>& columns);
};

class TF_Listagem : public TF_Relatorio_Default, public TListagemBase {
public:
    explicit TF_Listagem(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Listagem"; }
    // The grid's visible columns: title alignment for the title, the column's for the text.
    void CriaRelatorio(vcl::TDBGrid* Grid);
};

class TF_Listagem5 : public TF_Relatorio_Default5, public TListagemBase {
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
