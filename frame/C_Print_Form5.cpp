/*
 * Gives print forms guarded preview and print buttons and exports a query or report to a workbook,
 * CSV or PDF. Workbook exports pass through DadosDaConsulta, which turns the dataset into typed
 * columns and rows for ExportaGradeXLSX; CSV is built as one text by TextoCSV, and PDF is printed
 * by the report itself. The exports differ in how they treat an existing file and errors: some ask
 * before overwriting, some turn exceptions into a message, and others let them reach the caller.
 */
#include "frame/C_Print_Form5.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "frame/C_BaseForms_Comum.h"
#include "frame/U_Preview.h"
#include "frame/U_RelatorioExportar.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

namespace {

namespace Textos {
constexpr const char* kJaExiste = "O Arquivo informado já existe. \nDeseja sobrescrever o arquivo existente?";
constexpr const char* kExportado = "Relatório exportado com sucesso";
constexpr const char* kConcluida = "Exportação concluída! \nDeseja visualizar a planilha?";
constexpr const char* kTituloConcluido = ".:: Processo Concluído ::.";
constexpr const char* kErroKit =
    "Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.";
constexpr const char* kErroArquivo = "Erro ao Gerar Arquivo!\r";
constexpr const char* kTituloAdvertencia = ".:: Advertência ::.";
constexpr const char* kSemPlanilha =
    "Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\nVerifique se algum destes softwares estão "
    "instalado!";
constexpr const char* kPlanilha = "Relatório";
} // namespace Textos

// Numbers and dates keep their type so that the workbook gets real values instead of text. A null
// field gives an empty Variant, and every type not listed falls back to the text shown to the
// person.
rtl::Variant ValorDoCampo(const db::TField& f) {
    if (f.IsNull())
        return {};
    switch (f.DataType()) {
    case db::ftFloat:
    case db::ftCurrency:
    case db::ftBCD:
    case db::ftFMTBcd:
        return f.AsFloat();
    case db::ftSmallint:
    case db::ftInteger:
    case db::ftLargeint:
    case db::ftAutoInc:
        return f.Value().AsInteger();
    case db::ftDate:
    case db::ftDateTime:
    case db::ftTimeStamp:
        return rtl::Variant::DateTime(f.AsDateTime());
    default:
        return f.DisplayText();
    }
}

// A number is written as the person sees it, its sign kept; every other text through the field rule.
std::string CampoDoTexto(const db::TField& f) {
    // The typed value serves only to choose the branch; what gets written is the display text in
    // both.
    const rtl::Variant v = ValorDoCampo(f);
    if (v.Type() == rtl::VarType::Integer || v.Type() == rtl::VarType::Real)
        return f.DisplayText();
    // A null is passed on as null, not as an empty text, so the field rule receives the
    // difference.
    return CampoCSV(v.IsNull() ? v : rtl::Variant(f.DisplayText()));
}

} // namespace

namespace PrintForm5 {

// The fields are chosen once and every row follows that list, so cells stay in line with their
// titles. The limit counts accepted fields only, and 0 or less means no limit: with a limit of 3
// and the second of five fields refused, the first, third and fourth are taken. The dataset is
// left at its end.
TDadosGrade DadosDaConsulta(db::TDataSet& DataSet, const std::function<bool(const db::TField&)>& aceita,
                            int maximo) {
    TDadosGrade dados;
    std::vector<db::TField*> campos;
    for (db::TField* f : DataSet.Fields()) {
        if (maximo > 0 && static_cast<int>(campos.size()) >= maximo)
            break;
        if (aceita(*f)) {
            campos.push_back(f);
            dados.Colunas.push_back(f->DisplayName());
        }
    }
    for (DataSet.First(); !DataSet.Eof(); DataSet.Next()) {
        std::vector<rtl::Variant> linha;
        for (db::TField* f : campos)
            linha.push_back(ValorDoCampo(*f));
        dados.Linhas.push_back(std::move(linha));
    }
    return dados;
}

// Expects a JSON array of objects, each with the texts campo and descricao; a missing key throws.
// Columns come out in the array's order, not the dataset's. Field names must match in case too,
// and a name the dataset lacks is left out without an error.
std::string TextoCSV(db::TDataSet& DataSet, const std::string& pJsonArrayStr) {
    const nlohmann::json colunas = nlohmann::json::parse(pJsonArrayStr);
    if (!colunas.is_array())
        throw rtl::Exception("a lista de colunas não é um array");
    std::vector<std::pair<db::TField*, std::string>> campos;
    for (const auto& c : colunas) {
        const std::string campo = c.at("campo").get<std::string>();
        const std::string descricao = c.at("descricao").get<std::string>();
        for (db::TField* f : DataSet.Fields())
            if (f->FieldName() == campo)
                campos.emplace_back(f, descricao);
    }
    // The UTF-8 byte order mark comes first so that spreadsheet programs read the accents
    // correctly.
    std::string texto = "\xEF\xBB\xBF";
    // The separator follows each title, the last one included, so two columns give a line like
    // Nome;Valor; and the rows below keep the same form.
    for (const auto& [f, descricao] : campos)
        texto += CampoCSV(descricao) + ";";
    texto += "\r\n";
    // Starts at the dataset's current row, without a call to First, so the caller's position
    // decides where the text begins.
    for (; !DataSet.Eof(); DataSet.Next()) {
        for (const auto& [f, descricao] : campos)
            texto += CampoDoTexto(*f) + ";";
        texto += "\r\n";
    }
    return texto;
}

} // namespace PrintForm5

TF_Print_Form5::TF_Print_Form5(rtl::TComponent* AOwner) : TF_Global_Form5(AOwner) {
    ReadFormResource(*this, TF_Print_Form5_Components::kResourceName, TF_Print_Form5_Components::Fields());
    BaseForms::SegueIdioma(siLang_F_Print_Form5);
    vcl::BindHandlers(*this,
                      {
                          {"B_Visualiza", &vcl::TSpeedButton::OnClick, &TF_Print_Form5::B_VisualizaClick},
                          {"B_Imprime", &vcl::TSpeedButton::OnClick, &TF_Print_Form5::B_ImprimeClick},
                          {"B_Sair", &vcl::TSpeedButton::OnClick, &TF_Print_Form5::B_SairClick},
                          {&TF_Print_Form5::OnCreate, &TF_Print_Form5::FormCreate},
                          {&TF_Print_Form5::OnShow, &TF_Print_Form5::FormShow},
                          {&TF_Print_Form5::OnKeyPress, &TF_Print_Form5::FormKeyPress},
                      });
}

void TF_Print_Form5::FormCreate(TObject*) {
    // Takes over the handlers the buttons hold when the form is created, so they have to be in
    // place by then.
    ProtegeBotoes(
        *B_Visualiza, *B_Imprime, [this](TObject* s) { VisualizaProtegido(s); },
        [this](TObject* s) { ImprimeProtegido(s); });
}

void TF_Print_Form5::B_VisualizaClick(TObject*) {}

void TF_Print_Form5::B_ImprimeClick(TObject*) {}

void TF_Print_Form5::FormShow(TObject*) {}

void TF_Print_Form5::B_SairClick(TObject*) {
    Close();
}

void TF_Print_Form5::B_ConfiguraClick(TObject*) {
    PrintDialog1->Execute();
}

void TF_Print_Form5::FormKeyPress(TObject*, char32_t& Key) {
    using enum TAcaoEnter;
    // Differs from TF_Print_Form in the second entry, which is Deixa here and ProximoControle
    // there.
    TrataEnter(*this, Key, {ProximaColuna, Deixa, ProximoControle, ProximoControle, ProximoControle});
}

void TF_Print_Form5::VisualizaProtegido(TObject* Sender) {
    Protegido(*this, EventoVisualizaFilho, Sender);
}

void TF_Print_Form5::ImprimeProtegido(TObject* Sender) {
    Protegido(*this, EventoImprimeFilho, Sender);
}

void TF_Print_Form5::Preview(TObject*, report::TCustomReport* Report) {
    TFormRef<TF_Preview> preview = MakeForm<TF_Preview>(Application);
    preview->Execute(Report);
}

bool TF_Print_Form5::PodeGravar(const std::string& arquivo) {
    // The question appears only when the file exists; any answer but yes stops the export.
    return !rtl::FileExists(arquivo) || MessageDlg(Textos::kJaExiste, mtWarning, mbYesNo) == mrYes;
}

void TF_Print_Form5::exportar_excel(db::TQuery* Q_Registro, const std::string& caminho,
                                    int NumeroTotalColunas) {
    // No office program is driven here: the writer makes the workbook the automation made.
    if (!PodeGravar(caminho))
        return;
    {
        // The inner block ends before the message, so the hourglass is gone when the person has to
        // answer. An exception from the writer goes on to the caller and no success is reported.
        TCursorGuard espera;
        ExportaGradeXLSX(PrintForm5::DadosDaConsulta(
                             *Q_Registro, [](const db::TField&) { return true; }, NumeroTotalColunas),
                         caminho);
    }
    MessageDlg(Textos::kExportado, mtInformation, {mbOK});
}

// Writes without asking about an existing file. Any standard exception, from reading the query to
// opening the result, ends in the same fixed message and does not reach the caller.
void TF_Print_Form5::ExportaPlanilha(db::TQuery* Q_Registro, const std::string& caminho,
                                     const std::function<bool(const db::TField&)>& aceita) {
    try {
        ExportaGradeXLSX(PrintForm5::DadosDaConsulta(*Q_Registro, aceita), caminho, Textos::kPlanilha);
        if (Application->MessageBox(Textos::kConcluida, Textos::kTituloConcluido,
                                    MB_YESNO | MB_ICONQUESTION) == IDYES)
            AbrePlanilha(caminho);
    } catch (const std::exception&) {
        MessageDlg(Textos::kErroKit, mtInformation, {mbOK});
    }
}

void TF_Print_Form5::exportar_excel2(db::TQuery* Q_Registro, const std::string& caminho) {
    ExportaPlanilha(Q_Registro, caminho, [](const db::TField&) { return true; });
}

void TF_Print_Form5::exportar_excel_filtro_fields(db::TQuery* Q_Registro, const std::string& pFields,
                                                  const std::string& caminho) {
    // The commas around the name stop a partial match: Nome is not found inside ,NomeCompleto, by
    // accident. The list must therefore begin and end with a comma, as in ,Nome,Valor, and it
    // holds display names, not field names.
    ExportaPlanilha(Q_Registro, caminho,
                    [&](const db::TField& f) { return rtl::Pos("," + f.DisplayName() + ",", pFields) > 0; });
}

void TF_Print_Form5::exportar_csv_filtro_fields(db::TQuery* DataSet, const std::string& caminho,
                                                const std::string& pJsonArrayStr) {
    try {
        // The whole text is built before the file is opened, so a bad column list leaves an
        // existing file as it was.
        const std::string texto = PrintForm5::TextoCSV(*DataSet, pJsonArrayStr);
        // Binary mode keeps the line ends exactly as TextoCSV wrote them, and an existing file is
        // replaced without a question.
        std::ofstream out(caminho, std::ios::binary | std::ios::trunc);
        // The flush is part of the test because a full disk may show only when the buffer is
        // written out.
        if (!out || !(out << texto) || !out.flush())
            throw rtl::Exception("não foi possível gravar " + caminho);
    } catch (const std::exception& E) {
        throw rtl::Exception(Textos::kErroArquivo + std::string(E.what()));
    }
}

void TF_Print_Form5::exportar_pdf(report::TCustomReport* Relatorio, const std::string& caminho) {
    if (!PodeGravar(caminho))
        return;
    // The report prints itself into the file, with no dialog in between. Nothing here sets these
    // properties back, so the caller's report object keeps them after the export.
    Relatorio->DeviceType = "PDFFile";
    Relatorio->TextFileName = caminho;
    Relatorio->ShowPrintDialog = false;
    Relatorio->Print();
    MessageDlg(Textos::kExportado, mtInformation, {mbOK});
}

void TF_Print_Form5::exportar_relatorio(db::TQuery* Q_Registro, report::TCustomReport* Relatorio,
                                        int NumeroTotalColunas) {
    TFormRef<TF_RelatorioExportar> exportar = MakeForm<TF_RelatorioExportar>(Application);
    // The dialog gets plain pointers, so the query and the report must stay alive until ShowModal
    // returns.
    exportar->Q_Registro = Q_Registro;
    exportar->ppRelatorio = Relatorio;
    exportar->NumeroTotalColunas = NumeroTotalColunas;
    exportar->ShowModal();
}

void TF_Print_Form5::AbrePlanilha(const std::string& caminho) {
    // A false answer only brings up the warning; the exported file stays where it was written.
    if (!AbreArquivo(caminho))
        Application->MessageBox(Textos::kSemPlanilha, Textos::kTituloAdvertencia, MB_OK | MB_ICONWARNING);
}
