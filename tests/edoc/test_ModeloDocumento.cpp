// Document models: the tag merge of ODF and OOXML texts (case, repeats, split tags, a value holding its
// tag, Null), refused packages, and the engine window over the demo models: a print without a window,
// the parameter panel and its bindings, the refusals and read-only model SQL.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "edoc/aux/DocumentoOffice.h"
#include "edoc/aux/MotorModeloDocumento.h"
#include "edoc/aux/U_ImprimeDocumento.h"
#include "edoc/aux/U_eDocImpressaoDocumentos.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Arquivos.h"
#include "frame/U_DURNA_PastaPrivada.h"
#include "frame/U_Preview.h"
#include "hostdb/DemoCTe.h"
#include "hostdb/DemoModelos.h"
#include "platform/print/Printing.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/Backend.h"
#include "platform/vcl/ToolEdit.h"
#include "tests/frame/FrameDbFixture.h"

namespace fs = std::filesystem;
using office::TDocumentoOffice;
using office::TFormatoOffice;
namespace TM = TextosModeloDocumento;

namespace {

std::string LeArquivoModelo(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

struct CasoMerge {
    const char* nome;
    std::string (*pacote)(const std::vector<std::string>&);
    // One paragraph's XML; the tag <<NOME>> in three spellings, one split over two runs.
    std::vector<std::string> paragrafos;
};

const std::vector<CasoMerge> kCasosMerge = {
    {"odt",
     &hostdb::DemoOdt,
     {"A &lt;&lt;nome&gt;&gt; e &lt;&lt;NOME&gt;&gt;", "B <text:span>&lt;&lt;No</text:span>me&gt;&gt;!",
      "C &lt;&lt;OUTRO&gt;&gt;", "D &lt;&lt;VAZIO&gt;&gt;."}},
    {"docx",
     &hostdb::DemoDocx,
     {"<w:r><w:t>A &lt;&lt;nome&gt;&gt; e &lt;&lt;NOME&gt;&gt;</w:t></w:r>",
      "<w:r><w:t>B &lt;&lt;No</w:t></w:r><w:r><w:t>me&gt;&gt;!</w:t></w:r>",
      "<w:r><w:t>C &lt;&lt;OUTRO&gt;&gt;</w:t></w:r>", "<w:r><w:t>D &lt;&lt;VAZIO&gt;&gt;.</w:t></w:r>"}},
};

// Every spelling and the split tag are filled, a value holding its own tag ends the loop and stays as it
// is, a tag without a field stays, an empty value removes its tag; the package written reads back the same.
TEST(DocumentoOffice, TagsAreReplacedWithoutRegardToCaseAcrossRuns) {
    for (const CasoMerge& caso : kCasosMerge) {
        SCOPED_TRACE(caso.nome);
        TDocumentoOffice doc(caso.pacote(caso.paragrafos));
        EXPECT_EQ(doc.Formato(),
                  std::string(caso.nome) == "odt" ? TFormatoOffice::ODF : TFormatoOffice::OOXML);
        EXPECT_EQ(doc.Substitui(office::TagCampo("Nome"), "Ana <<NOME>>"), 3);
        EXPECT_EQ(doc.Substitui(office::TagCampo("VAZIO"), ""), 1);
        const std::string esperado = "A Ana <<NOME>> e Ana <<NOME>>\nB Ana <<NOME>>!\nC <<OUTRO>>\nD .\n";
        EXPECT_EQ(doc.Texto(), esperado);
        EXPECT_EQ(TDocumentoOffice(doc.Bytes()).Texto(), esperado);
    }
}

TEST(DocumentoOffice, PackagesThatAreNoTextOrCarryADtdAreRefused) {
    EXPECT_EQ(office::FormatoDocumento("not a zip"), TFormatoOffice::Nenhum);
    EXPECT_THROW(TDocumentoOffice("PK\x03\x04"), rtl::Exception);
    // An internal subset could carry an entity expansion; the part is refused before anything is read.
    const std::string bomba = hostdb::ZipDemoModelo(
        {{"mimetype", "application/vnd.oasis.opendocument.text"},
         {"content.xml",
          "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY a \"aaaaaaaa\"><!ENTITY b \"&a;&a;&a;\">]>"
          "<d xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><text:p>&b;</text:p></d>"}});
    EXPECT_EQ(office::FormatoDocumento(bomba), TFormatoOffice::ODF);
    EXPECT_THROW(TDocumentoOffice{bomba}, rtl::Exception);
    const std::string odt = hostdb::DemoOdt({"x"});
    office::TLimitesOffice pequeno;
    pequeno.TamanhoParte = 16;
    EXPECT_THROW(TDocumentoOffice(odt, pequeno), rtl::Exception);
}

class ModeloDocumentoTest : public FrameDbFixture {
protected:
    Seed StartingDatabase() const override { return kDemo; }

    void SetUp() override {
        FrameDbFixture::SetUp();
        pdf_ = Dir() + "/pdf/";
        abertos_ = Dir() + "/abertos";
        fs::create_directories(pdf_);
        fs::create_directories(abertos_);
        print::SetPdfFolder(pdf_);
        SetComandosArquivo({{"cp", "-t", abertos_}, {"cp", "-t", abertos_}, true});
        vcl::Application->CreateForm(F_ImprimeDocumento);
    }
    void TearDown() override {
        vcl::FreeAndNil(F_ImprimeDocumento);
        SetComandosArquivo({});
        print::SetPdfFolder("");
        FrameDbFixture::TearDown();
    }
    std::vector<std::string> Arquivos(const std::string& pasta, const std::string& extensao) const {
        std::vector<std::string> r;
        for (const auto& e : fs::directory_iterator(pasta))
            if (e.path().extension() == extensao)
                r.push_back(e.path().string());
        std::sort(r.begin(), r.end());
        return r;
    }
    int NumeroCTe() {
        return static_cast<int>(
            Value("SELECT MIN(NUMERO) FROM DURNA_FIS.CTE WHERE CODIGO_EMPRESA = 2").AsInteger(0));
    }
    void Modelo(int id, const char* arquivo, const std::string& modelo, int pasta = 1,
                const char* tipo = "D") {
        Db().Execute("INSERT INTO DURNA.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, TIPO, NOME_ARQUIVO,"
                     " MODELO, ID_GRUPO_DOCUMENTO_PASTA) VALUES (:I, 'Teste', :T, :A, :M, :P)",
                     {{"I", id}, {"T", tipo}, {"A", arquivo}, {"M", modelo}, {"P", pasta}});
    }
    void Consulta(int id, int modelo, const char* nome, const std::string& sql) {
        Db().Execute(
            "INSERT INTO DURNA.MODELO_DOCUMENTO_QUERY (ID_MODELO_DOCUMENTO_QUERY, ID_MODELO_DOCUMENTO,"
            " NOME, COMANDO_SQL) VALUES (:I, :M, :N, :S)",
            {{"I", id}, {"M", modelo}, {"N", nome}, {"S", sql}});
    }
    void Parametro(int modelo, const char* nome, const char* tipo, int ordem, const char* padrao = "") {
        Db().Execute("INSERT INTO DURNA.MODELO_DOCUMENTO_PARAMETRO (ID_MODELO_DOCUMENTO, NOME, LABEL, TIPO,"
                     " VALOR_DEFAULT, TAMANHO, ORDEM) VALUES (:M, :N, :N, :T, :D, 80, :O)",
                     {{"M", modelo}, {"N", nome}, {"T", tipo}, {"D", padrao}, {"O", ordem}});
    }

    std::string pdf_, abertos_;
};

// The managers' road: the model and its values given, printed on the PDF device as a filled copy of the
// template; the copy in the private folder is gone afterwards.
TEST_F(ModeloDocumentoTest, APrintWithoutWindowFillsOneCopyAndRemovesIt) {
    const int numero = NumeroCTe();
    ASSERT_GT(numero, 0);
    db::TParams params;
    params.Add("NUMERO").SetValue(rtl::Variant(numero));
    params.Add("SEM_CAMPO").SetValue(rtl::Variant("ignorado"));
    ui->ExpectPrint(true);
    ui->ExpectMessage(TM::kConcluido);
    F_ImprimeDocumento->ImprimeDocumentoSemTela(hostdb::kDemoModeloParametros, params,
                                                F_ImprimeDocumento->B_Visualiza);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(F_ImprimeDocumento->lblDocumento->Caption(), "Ficha do CT-e");
    const auto impressos = Arquivos(pdf_, ".odt");
    ASSERT_EQ(impressos.size(), 1u);
    const std::string texto = TDocumentoOffice(LeArquivoModelo(impressos[0])).Texto();
    EXPECT_NE(texto.find("FICHA DO CT-E " + std::to_string(numero) + "\n"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("<<"), std::string::npos) << texto;
    EXPECT_TRUE(Arquivos(PastaPrivadaTemporaria(), ".odt").empty());
    EXPECT_EQ(F_ImprimeDocumento->FindComponent("RBqry_FICHA"), nullptr);
}

// A model of no group of the user is not found; an empty code asks for one; a cancelled printer dialog
// prints nothing.
TEST_F(ModeloDocumentoTest, RefusalsEndTheRunWithTheirMessages) {
    Db().Execute("INSERT INTO DURNA.GRUPO_DOCUMENTO_PASTA (ID_GRUPO_DOCUMENTO_PASTA, ID_GRUPO_DOCUMENTO)"
                 " VALUES (2, 2)");
    Modelo(20, "outro.odt", hostdb::DemoOdt({"x"}), 2);
    ui->ExpectMessage(TM::kNaoLocalizado);
    EXPECT_THROW(F_ImprimeDocumento->ImprimeDocumentoSemTela(20, {}, nullptr), rtl::EAbort);
    EXPECT_EQ(F_ImprimeDocumento->gbParametros->ComponentCount(), 0);

    F_ImprimeDocumento->edtDocumento->Text = "";
    F_ImprimeDocumento->AntigoDocumento = "";
    ui->ExpectMessage(TM::kInformeModelo);
    F_ImprimeDocumento->B_VisualizaClick(F_ImprimeDocumento->B_Visualiza);

    LimpaClausulaIn(17);
    InsereClausulaIn(17, rtl::Variant(hostdb::kDemoCTeCartaFrete));
    ui->ExpectPrint(false);
    F_ImprimeDocumento->ImprimeDocumentoSemTela(hostdb::kDemoModeloContrato, {}, nullptr);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_TRUE(Arquivos(pdf_, ".odt").empty());
}

// The panel follows the stored kinds (upper-cased): a lower-case "data" is a date field whose text the
// untyped query parameter receives; a list's lines go under its order's key; every record of the
// top-level query opens its own copy, and the preview opens each.
TEST_F(ModeloDocumentoTest, ThePanelBindsTypedValuesListsAndDatesIntoTheModelQueries) {
    Modelo(30, "lista.odt", hostdb::DemoOdt({"&lt;&lt;CARACTER&gt;&gt; &lt;&lt;DIA&gt;&gt;"}));
    Consulta(30, 30, "LISTA",
             "SELECT CARACTER, :DIA DIA FROM DURNA.CLAUSULA_IN WHERE CHAVE = 7 AND :NOME = 'Ana' ORDER BY "
             "CARACTER");
    Parametro(30, "NOME", "Caracter", 1, "Ana");
    Parametro(30, "DIA", "data", 2);
    Parametro(30, "ITENS", "Lista de Valores", 7);
    rtl::SetClock([] { return rtl::EncodeDateTime(2026, 3, 9, 10, 0, 0, 0); });
    TF_ImprimeDocumento& f = *F_ImprimeDocumento;
    f.edtDocumento->Text = "30";
    f.edtDocumentoExit(nullptr);
    ASSERT_NE(dynamic_cast<vcl::TEdit*>(f.gbParametros->FindComponent("NOME")), nullptr);
    ASSERT_NE(dynamic_cast<vcl::TDateEdit*>(f.gbParametros->FindComponent("DIA")), nullptr);
    auto* itens = dynamic_cast<vcl::TMemo*>(f.gbParametros->FindComponent("ITENS"));
    ASSERT_NE(itens, nullptr);
    EXPECT_EQ(itens->Tag, 7);
    itens->Lines->SetText("beta\nalfa\ngama");
    ui->ExpectMessage(TM::kConcluido);
    f.B_VisualizaClick(f.B_Visualiza);
    rtl::SetClock(nullptr);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA.CLAUSULA_IN WHERE CHAVE = 7").AsInteger(0), 3);
    const auto abertos = Arquivos(abertos_, ".odt");
    ASSERT_EQ(abertos.size(), 3u);
    EXPECT_EQ(fs::path(abertos[0]).filename(), "lista0.odt");
    EXPECT_EQ(TDocumentoOffice(LeArquivoModelo(abertos[0])).Texto(), "alfa 09/03/2026\n");
    EXPECT_EQ(TDocumentoOffice(LeArquivoModelo(abertos[2])).Texto(), "gama 09/03/2026\n");
}

// A parameter's description comes from its lookup query with the typed text bound: a text that would
// change the statement finds nothing.
TEST_F(ModeloDocumentoTest, TheLookupDescriptionBindsTheTypedText) {
    TF_ImprimeDocumento& f = *F_ImprimeDocumento;
    f.edtDocumento->Text = std::to_string(hostdb::kDemoModeloParametros);
    f.edtDocumentoExit(nullptr);
    auto* numero = dynamic_cast<vcl::TEdit*>(f.gbParametros->FindComponent("NUMERO"));
    auto* descricao = dynamic_cast<vcl::TLabel*>(f.gbParametros->FindComponent("lblPsqNUMERO"));
    ASSERT_NE(numero, nullptr);
    ASSERT_NE(descricao, nullptr);
    ASSERT_NE(f.gbParametros->FindComponent("psqNUMERO"), nullptr);
    numero->Text = std::to_string(NumeroCTe());
    numero->OnExit(numero);
    EXPECT_EQ(descricao->Caption(), "Campinas - Rio de Janeiro");
    numero->Text = "0' OR '1' = '1";
    numero->OnExit(numero);
    EXPECT_EQ(descricao->Caption(), "");
}

// A report model: its template (a band report as text) prints over the model's query, the pipeline named
// after it, with the panel's default bound.
TEST_F(ModeloDocumentoTest, AReportModelPreviewsItsTemplateOverTheModelQuery) {
    const int numero = NumeroCTe();
    Modelo(50, "",
           "object Ficha: TQuickRep\n  DataSet = RBpp_FICHA\n  ReportTitle = 'Ficha'\n"
           "  object Detalhe: TQRBand\n    BandType = rbDetail\n    Height = 18\n"
           "    object Numero: TQRDBText\n      Width = 90\n      DataSet = RBpp_FICHA\n"
           "      DataField = 'NUMERO'\n    end\n  end\nend\n",
           1, "R");
    Consulta(50, 50, "FICHA",
             "SELECT NUMERO FROM DURNA_FIS.CTE WHERE CODIGO_EMPRESA = 2 AND NUMERO = :NUMERO");
    Parametro(50, "NUMERO", "Numérico", 1, std::to_string(numero).c_str());
    std::vector<std::string> textos;
    ui->ExpectModal("TF_Preview", [&](vcl::TCustomForm& p) {
        for (const auto& pagina : dynamic_cast<TF_Preview&>(p).ppViewer1->Pages().Pages)
            for (const std::string& t : pagina.Texts())
                textos.push_back(t);
        p.ModalResult = vcl::mrOk;
    });
    F_ImprimeDocumento->VisualizaDocumentoSemTela(50, {}, nullptr);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(textos, std::vector<std::string>{std::to_string(numero)});
}

// A model query that is no query is never run: the fill fails with the office message and the rows stay.
TEST_F(ModeloDocumentoTest, StoredModelSqlRunsReadOnly) {
    InsereClausulaIn(3, rtl::Variant(1));
    Modelo(40, "apaga.odt", hostdb::DemoOdt({"x"}));
    Consulta(40, 40, "APAGA", "DELETE FROM DURNA.CLAUSULA_IN");
    ui->ExpectMessage("Não foi possível acessar o modelo do OpenOffice");
    ui->ExpectMessage(TM::kConcluido);
    F_ImprimeDocumento->VisualizaDocumentoSemTela(40, {}, nullptr);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA.CLAUSULA_IN WHERE CHAVE = 3").AsInteger(0), 1);
}

// The documents dialog over the demo's subcontracted CT-e: every kind it has is ticked; a print fills the
// contract and the declaration from key 17 into one copy each on the PDF device, then runs the manager's
// freight letter and fuelling report as prints.
TEST_F(ModeloDocumentoTest, TheDocumentsDialogPrintsTheModelsOfEachCTeAndTheManagersReports) {
    LimpaClausulaIn(16);
    InsereClausulaIn(16, rtl::Variant(hostdb::kDemoCTeCartaFrete));
    std::vector<std::string> chamadas;
    TRelatoriosCTe relatorios{[&](bool p) { chamadas.push_back(p ? "carta:imprime" : "carta:visualiza"); },
                              [&](bool p) { chamadas.push_back(p ? "abast:imprime" : "abast:visualiza"); }};
    ui->ExpectModal("TF_eDocImpressaoDocumentos", [](vcl::TCustomForm& janela) {
        auto& f = dynamic_cast<TF_eDocImpressaoDocumentos&>(janela);
        for (vcl::TCheckBox* c : {f.chkContrato, f.chkDeclaracao, f.chkCartaFrete, f.chkAbastecimento})
            EXPECT_TRUE(c->Enabled() && c->Checked()) << c->Name();
        EXPECT_EQ(f.Software, "OPENOFFICE");
        vcl::Input::Click(*f.B_Imprime);
        f.ModalResult = vcl::mrOk;
    });
    ui->ExpectMessage(TM::kConcluido);
    vcl::TFormRef<TF_eDocImpressaoDocumentos> f =
        vcl::MakeForm<TF_eDocImpressaoDocumentos>(vcl::Application, relatorios);
    f->ShowModal();
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(chamadas, (std::vector<std::string>{"carta:imprime", "abast:imprime"}));
    const auto contratos = Arquivos(pdf_, ".odt");
    const auto declaracoes = Arquivos(pdf_, ".docx");
    ASSERT_EQ(contratos.size(), 1u);
    ASSERT_EQ(declaracoes.size(), 1u);
    const std::string contrato = TDocumentoOffice(LeArquivoModelo(contratos[0])).Texto();
    EXPECT_NE(contrato.find("Contratado: Transportadora Parceira Ltda\n"), std::string::npos) << contrato;
    EXPECT_EQ(contrato.find("<<"), std::string::npos) << contrato;
    EXPECT_EQ(TDocumentoOffice(LeArquivoModelo(declaracoes[0])).Texto().find("<<"), std::string::npos);
    EXPECT_EQ(Value("SELECT NUMERO FROM DURNA.CLAUSULA_IN WHERE CHAVE = 17").AsInteger(0),
              hostdb::kDemoCTeCartaFrete);
}

// A CT-e of emission form 1 that is not authorised stops the run before any document; no box, no run.
TEST_F(ModeloDocumentoTest, TheDocumentsDialogRefusesAnUnauthorisedCTeAndAnEmptyChoice) {
    Db().Execute("UPDATE DURNA_FIS.CTE SET SITUACAO = 'D' WHERE ID_CTE = :I",
                 {{"I", hostdb::kDemoCTeCartaFrete}});
    LimpaClausulaIn(16);
    InsereClausulaIn(16, rtl::Variant(hostdb::kDemoCTeCartaFrete));
    vcl::TFormRef<TF_eDocImpressaoDocumentos> f =
        vcl::MakeForm<TF_eDocImpressaoDocumentos>(vcl::Application, TRelatoriosCTe{});
    f->FormShow(nullptr);
    ui->ExpectMessage(TextosImpressaoDocumentos::kNaoAutorizado);
    EXPECT_THROW(f->B_VisualizaClick(f->B_Imprime), rtl::EAbort);
    for (vcl::TCheckBox* c : {f->chkContrato, f->chkDeclaracao, f->chkCartaFrete, f->chkAbastecimento})
        c->Checked = false;
    ui->ExpectMessage(TextosImpressaoDocumentos::kInformeTipo);
    EXPECT_THROW(f->B_VisualizaClick(f->B_Visualiza), rtl::EAbort);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_TRUE(Arquivos(pdf_, ".odt").empty());
}

} // namespace

// Each parameter's row is a copy of the form's template row, moved to the row's place: caption, field of
// the kind with the parameter's width, lookup button and description; a list field takes a second row.
TEST_F(ModeloDocumentoTest, EachParameterRowIsACopyOfTheTemplateRowAtItsPlace) {
    Modelo(31, "linhas.odt", hostdb::DemoOdt({"x"}));
    Parametro(31, "NOME", "Caracter", 1, "Ana");
    Parametro(31, "ITENS", "Lista de Valores", 2);
    Parametro(31, "DIA", "Data", 3);
    Db().Execute(
        "UPDATE DURNA.MODELO_DOCUMENTO_PARAMETRO SET PESQUISA_DESCRICAO = 1 WHERE ID_MODELO_DOCUMENTO = 31"
        " AND NOME IN ('NOME', 'ITENS')");
    TF_ImprimeDocumento& f = *F_ImprimeDocumento;
    f.edtDocumento->Text = "31";
    f.edtDocumentoExit(nullptr);
    struct Caso {
        const char* nome;
        const char* classe;
        int left, top, width;
    } casos[] = {{"lblNOME", "TLabel", 2, 28, 100},         {"NOME", "TEdit", 104, 25, 80},
                 {"psqNOME", "TSpeedButton", 186, 25, 23},  {"lblPsqNOME", "TLabel", 211, 28, -1},
                 {"lblITENS", "TLabel", 2, 53, 100},        {"ITENS", "TMemo", 104, 50, 80},
                 {"psqITENS", "TSpeedButton", 186, 75, 23}, {"lblDIA", "TLabel", 2, 103, 100},
                 {"DIA", "TDateEdit", 104, 100, 80}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto* controle = dynamic_cast<vcl::TControl*>(f.gbParametros->FindComponent(c.nome));
        ASSERT_NE(controle, nullptr);
        EXPECT_EQ(controle->ClassName(), c.classe);
        EXPECT_EQ(controle->Parent(), f.gbParametros);
        EXPECT_EQ(controle->Left(), c.left);
        EXPECT_EQ(controle->Top(), c.top);
        if (c.width >= 0) {
            EXPECT_EQ(controle->Width(), c.width);
        }
        EXPECT_FALSE(controle->ParentFont());
    }
    EXPECT_EQ(f.gbParametros->FindComponent("lblPsqITENS"), nullptr);
    EXPECT_EQ(f.gbParametros->ComponentCount(), 9);
    auto* itens = dynamic_cast<vcl::TMemo*>(f.gbParametros->FindComponent("ITENS"));
    EXPECT_EQ(itens->Height(), 50);
    EXPECT_EQ(itens->Hint(), "Pressione Ctrl+ENTER para adicionar itens");
    EXPECT_EQ(itens->Tag, 2);
    auto* descricao = dynamic_cast<vcl::TLabel*>(f.gbParametros->FindComponent("lblPsqNOME"));
    EXPECT_EQ(descricao->Font->Color(), vcl::clNavy);
    EXPECT_EQ(dynamic_cast<vcl::TEdit*>(f.gbParametros->FindComponent("NOME"))->Text(), "Ana");
    EXPECT_EQ(f.gbParametros->Height(), 25 + 3 * 25 + 28);
}
