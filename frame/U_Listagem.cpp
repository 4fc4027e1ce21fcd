#include "frame/U_Listagem.h"

#include <memory>

#include "frame/C_EntryGrid2.h"
#include "frame/U_Preview.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"

TF_Listagem* F_Listagem = nullptr;
TF_Listagem5* F_Listagem5 = nullptr;

namespace {

db::TDataSet* DataSetOf(db::TDataSource* source) {
    return source ? source->DataSet() : nullptr;
}

bool IsNumeric(const db::TField* f) {
    if (!f)
        return false;
    switch (f->DataType()) {
    case db::ftSmallint:
    case db::ftInteger:
    case db::ftWord:
    case db::ftFloat:
    case db::ftCurrency:
    case db::ftBCD:
    case db::ftFMTBcd: // the driver's NUMBER columns
    case db::ftLargeint:
        return true;
    default:
        return false;
    }
}

std::string ColumnTitle(const vcl::TColumn& c) {
    std::string t = c.Title->Caption();
    if (t.empty() && c.Field())
        t = c.Field()->DisplayLabel();
    return t.empty() ? c.FieldName() : t;
}

} // namespace

std::string MensagemColunasOmitidas(const std::vector<std::string>& Titulos) {
    std::string lista;
    for (const auto& t : Titulos)
        lista += (lista.empty() ? "" : ", ") + t;
    return "As colunas a seguir não cabem na largura da página e ficaram fora da listagem: " + lista + ".";
}

void TListagemBase::Monta(TF_Relatorio_Default& report, report::TQRBand& header, report::TQRBand& detail,
                          db::TDataSet* dataSet, const std::vector<report::TListingColumn>& columns) {
    ColunasOmitidas.clear();
    report.DataSet = dataSet;
    if (!dataSet)
        return;
    auto result =
        report::AddListingColumns(report, header, detail, &report, columns,
                                  {report.QRLabel5, report.QRSysData1, report.QRLabel6, report.QRSysData2});
    ColunasOmitidas = result.Omitted;
    if (!ColunasOmitidas.empty())
        vcl::MessageDlg(MensagemColunasOmitidas(ColunasOmitidas), vcl::mtWarning, {vcl::mbOK});
}

TF_Listagem::TF_Listagem(rtl::TComponent* AOwner) : TF_Relatorio_Default(AOwner) {
    vcl::ReadFormResource(*this, "frame/U_Listagem.dfm", TF_Listagem_Components::Fields());
}

void TF_Listagem::CriaRelatorio(vcl::TDBGrid* Grid) {
    if (!Grid)
        return;
    std::vector<report::TListingColumn> columns;
    for (int i = 0; i < Grid->ColumnCount(); ++i) {
        vcl::TColumn* c = Grid->Columns(i);
        if (!c->Visible())
            continue;
        report::TListingColumn col{ColumnTitle(*c), static_cast<double>(c->Width()), c->FieldName()};
        // the column shows its field's alignment; titles keep the platform's left default
        col.Alignment = c->Field() ? c->Field()->Alignment() : report::taLeftJustify;
        columns.push_back(col);
    }
    Monta(*this, *ColumnHeaderBand1, *DetailBand1, DataSetOf(Grid->DataSource()), columns);
}

TF_Listagem5::TF_Listagem5(rtl::TComponent* AOwner) : TF_Relatorio_Default5(AOwner) {
    vcl::ReadFormResource(*this, "frame/U_Listagem5.dfm", TF_Listagem5_Components::Fields());
}

void TF_Listagem5::CriaRelatorio(vcl::TDBGrid* Grid) {
    if (!Grid)
        return;
    std::vector<report::TListingColumn> columns;
    for (int i = 0; i < Grid->ColumnCount(); ++i) {
        vcl::TColumn* c = Grid->Columns(i);
        report::TListingColumn col{ColumnTitle(*c), static_cast<double>(c->Width()), c->FieldName()};
        if (IsNumeric(c->Field()))
            col.Alignment = col.TitleAlignment = report::taRightJustify;
        columns.push_back(col);
    }
    Monta(*this, *ColumnHeaderBand1, *DetailBand1, DataSetOf(Grid->DataSource()), columns);
}

void TF_Listagem5::CriaRelatorio(vcl::TcxGridTableView* cxGridTV) {
    if (!cxGridTV)
        return;
    db::TDataSet* dataSet = DataSetOf(cxGridTV->DataController->DataSource());
    std::vector<report::TListingColumn> columns;
    for (int i = 0; i < cxGridTV->ColumnCount(); ++i) {
        vcl::TcxGridColumn* c = cxGridTV->Columns(i);
        if (!c->Visible())
            continue;
        report::TListingColumn col{c->Caption(), static_cast<double>(c->Width()), c->DataBinding->FieldName};
        col.DisplayFormat = c->Properties->DisplayFormat;
        db::TField* f = dataSet ? dataSet->FindField(col.FieldName) : nullptr;
        if (dynamic_cast<db::TStringField*>(f) || dynamic_cast<db::TNumericField*>(f) ||
            dynamic_cast<db::TDateTimeField*>(f))
            col.Alignment = col.TitleAlignment = report::taRightJustify;
        columns.push_back(col);
    }
    Monta(*this, *ColumnHeaderBand1, *DetailBand1, dataSet, columns);
}

void TF_Listagem5::CriaRelatorio(vcl::TcxGridDBBandedTableView* cxGridBDTV) {
    CriaRelatorio(static_cast<vcl::TcxGridTableView*>(cxGridBDTV));
}

namespace {

void Visualiza(report::TCustomReport* report) {
    vcl::MakeForm<TF_Preview>(vcl::Application)->Execute(report);
}

// Clears the global reference when the listing is freed, also after an error.
template <class T> struct GlobalRef {
    T*& ref;
    ~GlobalRef() { ref = nullptr; }
};

} // namespace

void ImprimeListagemGrade(const std::string& Titulo, vcl::TDBGrid* Grid, vcl::TcxGridTableView* View,
                          bool Versao5) {
    auto owner = std::make_unique<rtl::TComponent>(nullptr);
    if (!Versao5 && Grid) {
        GlobalRef<TF_Listagem> clear{F_Listagem};
        F_Listagem = rtl::NewOwned<TF_Listagem>(owner.get());
        F_Listagem->CriaRelatorio(Grid);
        F_Listagem->QRLabel1->Caption = Titulo;
        F_Listagem->ReportTitle = Titulo;
        Visualiza(F_Listagem);
        return;
    }
    GlobalRef<TF_Listagem5> clear{F_Listagem5};
    F_Listagem5 = rtl::NewOwned<TF_Listagem5>(owner.get());
    if (Grid)
        F_Listagem5->CriaRelatorio(Grid);
    else
        F_Listagem5->CriaRelatorio(View);
    F_Listagem5->QRLabel1->Caption = Titulo;
    F_Listagem5->ReportTitle = Titulo;
    Visualiza(F_Listagem5);
}

void InstalaImpressaoListagem() {
    SetImprimeListagem(&ImprimeListagemGrade);
}
