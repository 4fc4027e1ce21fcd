// Printing from the managers: which documents go to the fiscal components, the closing messages, the
// DANFE batch through PDF files, the conference copy on screen and on the PDF device, the print service,
// and the customer expedition file in each layout kind with its e-mail queued.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/print/ArquivoExpedicao.h"
#include "edoc/print/RegrasImpressao.h"
#include "edoc/print/U_DanfeConferencia.h"
#include "frame/U_DURNA.h"
#include "platform/db/DBTables.h"
#include "platform/print/Printing.h"
#include "platform/rtl/PrivateFolder.h"
#include "platform/vcl/FormDump.h"
#include "tests/edoc/EdocJanelaFixture.h"
#include "tests/support/NFeTeste.h"

using namespace vcl;
using rtl::Variant;

namespace {

namespace T = TextosImpressao;

std::string LerArquivoImpresso(const std::string& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool ContemTextoImpresso(const std::vector<std::string>& linhas, const std::string& parte) {
    return std::any_of(linhas.begin(), linhas.end(),
                       [&](const std::string& l) { return l.find(parte) != std::string::npos; });
}

TEST(RegrasImpressao, CadaTipoComSuaRegra) {
    using K = TipoDocumentoEdoc;
    const struct {
        K tipo;
        const char* situacao;
        int forma;
        bool visualizacao, imprimivel;
    } casos[] = {
        {K::NFe, "A", 1, false, true},
        {K::NFe, "D", 1, false, false},
        {K::NFe, "C", 1, false, false},
        {K::NFe, "P", 4, false, true},
        {K::NFSe, "D", 1, true, false},
        {K::MDFe, "E", 1, false, true},
        {K::MDFe, "D", 1, false, false},
        {K::MDFe, "D", 2, false, true},
        // FS-DA in typing is rendered both ways; SVC-RS is printed but previewed as a conference copy.
        {K::CTe, "D", 5, false, true},
        {K::CTe, "D", 5, true, true},
        {K::CTe, "D", 7, false, true},
        {K::CTe, "D", 7, true, false},
        {K::CTe, "C", 1, true, true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(documentoImprimivel(c.tipo, c.situacao, c.forma, c.visualizacao), c.imprimivel)
            << c.situacao << " " << c.forma << " " << c.visualizacao;
}

TEST(RegrasImpressao, PdfDoServidorSoComAssinaturaETamanho) {
    EXPECT_NO_THROW(validarPdfBaixado("%PDF-1.4\n%%EOF"));
    for (const std::string& ruim : {std::string(), std::string("<html>%PDF-"), std::string("%PDF-"),
                                    "%PDF-1.4" + std::string(TextosManager::kTamanhoMaximoPdf, 'x')})
        EXPECT_THROW(validarPdfBaixado(ruim), rtl::Exception) << ruim.substr(0, 12);
}

class EdocImpressaoTest : public EdocJanelaFixture {
protected:
    void SetUp() override {
        EdocJanelaFixture::SetUp();
        UsaNativo();
        print::SetPdfFolder(Dir() + "/pdf");
        std::filesystem::create_directories(Dir() + "/pdf");
    }
    void TearDown() override {
        print::SetPdfFolder("");
        EdocJanelaFixture::TearDown();
    }
    void Situacao(int id, const std::string& s) {
        Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = :S WHERE ID_NOTA_FISCAL = :ID",
                     {{"S", s}, {"ID", id}});
    }
    void Parametros(int pdf, int tarja) {
        Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET IMPRIME_DOCUMENTO_PDF = :P, NFE_TARJA_CANCELADA = :T"
                     " WHERE CODIGO_EMPRESA = 1",
                     {{"P", pdf}, {"T", tarja}});
    }
    std::vector<std::string> Pdfs() {
        std::vector<std::string> r;
        for (const auto& e : std::filesystem::directory_iterator(Dir() + "/pdf"))
            r.push_back(e.path().string());
        return r;
    }
    long Chamadas(const std::string& nome) {
        const auto& c = fake->Chamadas();
        return std::count_if(c.begin(), c.end(),
                             [&](const fiscalfake::Chamada& x) { return x.nome == nome; });
    }
};

TEST_F(EdocImpressaoTest, ImpressoraNaoRecebeNotaEmDigitacao) {
    nfeteste::AdicionaNota(Db(), {.id = 701, .itens = 2});
    Parametros(0, 0);
    Abre(1, 701, [&](TF_eDocBase& f) {
        ui->ExpectMessage(std::string(T::kNaoImpressos) + "701" + T::kNaoImpressosFim);
        Input::Click(*f.btnImprime);
        EXPECT_TRUE(f.btnImprime->Enabled());
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Chamadas("ImprimirDanfe"), 0);
}

TEST_F(EdocImpressaoTest, AutorizadaVaiAoComponenteNaImpressoraEscolhida) {
    nfeteste::AdicionaNota(Db(), {.id = 702, .itens = 1});
    Situacao(702, "A");
    Parametros(0, 0);
    Abre(1, 702, [&](TF_eDocBase& f) {
        dynamic_cast<TF_eDoc_Nativo&>(f).FNomeImpressora = "Balcao";
        ui->ExpectMessage(T::kImpressos);
        Input::Click(*f.btnImprime);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    const auto& chamadas = fake->Chamadas();
    auto it = std::find_if(chamadas.begin(), chamadas.end(),
                           [](const fiscalfake::Chamada& c) { return c.nome == "ImprimirDanfe"; });
    ASSERT_NE(it, chamadas.end());
    EXPECT_EQ(it->argumentos.back(), "Balcao");
}

TEST_F(EdocImpressaoTest, LoteEmPdfJuntaAsDanfesNoDispositivoPdf) {
    nfeteste::AdicionaNota(Db(), {.id = 703, .itens = 1});
    nfeteste::AdicionaNota(Db(), {.id = 704, .itens = 1});
    Situacao(703, "A");
    Parametros(1, 0);
    std::vector<std::string> log;
    Abre(1, 703, [&](TF_eDocBase& f) {
        dynamic_cast<TF_eDoc_Nativo&>(f).FNomeImpressora.clear(); // the PDF device
        ui->ExpectMessage(T::kImpressos);
        Input::Click(*f.btnImprime);
        log = Log(f);
        EXPECT_TRUE(ui->Done()) << ::testing::PrintToString(log);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    ASSERT_EQ(Pdfs().size(), 1u);
    EXPECT_EQ(LerArquivoImpresso(Pdfs()[0]).substr(0, 5), "%PDF-");
    EXPECT_TRUE(ContemTextoImpresso(log, T::kImpressoEmArquivo + Pdfs()[0]));
    // The DANFE pieces do not stay behind.
    EXPECT_FALSE(std::filesystem::exists(rtl::PrivateTempFolder() + nfeteste::Chave(703) + ".pdf"));
}

// In PDF mode a note in typing is named as not printed, and no stamped copy is made of it.
TEST_F(EdocImpressaoTest, LoteEmPdfSoComNaoImprimiveisNomeiaANota) {
    nfeteste::AdicionaNota(Db(), {.id = 705, .itens = 1});
    Parametros(1, 1);
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET NUMERO = 4705 WHERE ID_NOTA_FISCAL = 705");
    const std::string numero = "4705";
    Abre(1, 705, [&](TF_eDocBase& f) {
        ui->ExpectMessage(std::string(T::kNaoImpressos) + numero + T::kNaoImpressosFim);
        Input::Click(*f.btnImprime);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_TRUE(Pdfs().empty());
}

TEST_F(EdocImpressaoTest, PreviewDeNotaEmDigitacaoMostraACopiaDeConferencia) {
    nfeteste::AdicionaNota(Db(), {.id = 706, .itens = 2});
    std::vector<std::string> textos;
    Abre(1, 706, [&](TF_eDocBase& f) {
        ui->ExpectModal("TF_Preview", [&](TCustomForm& preview) {
            auto& nativo = dynamic_cast<TF_eDoc_Nativo&>(f);
            const auto paginas = nativo.impressaoEdoc().conferencia()->Relatorio->Prepare();
            ASSERT_EQ(paginas.Pages.size(), 1u);
            textos = paginas.Pages[0].Texts();
            preview.ModalResult = mrOk;
        });
        Input::Click(*f.btnPreview);
        EXPECT_TRUE(f.btnPreview->Enabled());
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    for (const std::string& t : {std::string("Documento"), std::string("para"), std::string("Conferência"),
                                 std::string("706"), nfeteste::Chave(706)})
        EXPECT_TRUE(ContemTextoImpresso(textos, t)) << t;
    EXPECT_EQ(Chamadas("ExportarDanfe"), 0);
}

TEST_F(EdocImpressaoTest, CanceladaComTarjaImprimeACopiaCanceladaEmPdf) {
    nfeteste::AdicionaNota(Db(), {.id = 707, .itens = 1});
    Situacao(707, "C");
    Parametros(0, 1);
    Abre(1, 707, [&](TF_eDocBase& f) {
        dynamic_cast<TF_eDoc_Nativo&>(f).FNomeImpressora.clear(); // the PDF device
        ui->ExpectMessage(T::kImpressos);
        Input::Click(*f.btnImprime);
        const auto paginas =
            dynamic_cast<TF_eDoc_Nativo&>(f).impressaoEdoc().conferencia()->Relatorio->Prepare();
        ASSERT_FALSE(paginas.Pages.empty());
        EXPECT_TRUE(ContemTextoImpresso(paginas.Pages[0].Texts(), "Cancelado"));
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    ASSERT_EQ(Pdfs().size(), 1u);
    EXPECT_EQ(LerArquivoImpresso(Pdfs()[0]).substr(0, 5), "%PDF-");
}

TEST_F(EdocImpressaoTest, RelatorioDeConferenciaComoEDesenhado) {
    TF_DanfeConferencia* r = NewForm<TF_DanfeConferencia>(Application);
    const TDumpMatch m =
        MatchDump(report::DumpReport(*r->Relatorio),
                  std::string(NOTAS_SOURCE_DIR) + "/tests/edoc/expected/Relatorio_DanfeConferencia.txt");
    EXPECT_TRUE(m.Ok) << m.Message;
    r->Free();
}

TEST(ServicoImpressao, DispositivoPdfCopiasEFormulario) {
    const std::string pasta =
        std::filesystem::temp_directory_path() / ("notas-print-" + std::to_string(::getpid()));
    std::filesystem::create_directories(pasta);
    print::SetPdfFolder(pasta);
    report::TPreparedReport paginas;
    paginas.Pages.push_back({100, 100, {}});
    print::SetCustomForm("Custom", 18, 18);
    const auto a = print::PrintReport(paginas, {"", 2, "Custom", "Nota"});
    const auto b = print::PrintReport(paginas, {"PDF", 1, "", "Nota"});
    EXPECT_NE(a.PdfFile, b.PdfFile);
    EXPECT_EQ(LerArquivoImpresso(a.PdfFile).substr(0, 5), "%PDF-");
    EXPECT_THROW(print::SetCustomForm("X", 0, 18), rtl::Exception);
    EXPECT_THROW(print::PrintReport(paginas, {"-d outra", 1, "", ""}), rtl::Exception);
    // A printer takes the job through the spooler; its temporary file does not stay.
    print::SetSpoolCommand({"true"});
    EXPECT_TRUE(print::PrintReport(paginas, {"Laser 2", 3, "Custom", ""}).PdfFile.empty());
    print::SetSpoolCommand({"false"});
    EXPECT_THROW(print::PrintReport(paginas, {"Laser", 1, "", ""}), rtl::Exception);
    print::SetSpoolCommand({});
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(pasta), std::filesystem::directory_iterator()), 2);
    EXPECT_EQ(print::CopyCaption(2), "2a. Via");
    print::SetPdfFolder("");
    std::filesystem::remove_all(pasta);
}

// ---- the expedition file

class ExpedicaoTest : public EdocJanelaFixture {
protected:
    void SetUp() override {
        EdocJanelaFixture::SetUp();
        nfeteste::AdicionaNota(Db(), {.id = 801, .numero = 801, .itens = 2});
        Db().Execute("UPDATE DURNA_NFE.ITEM_NOTA SET QUANTIDADE = 12.5, VALOR_UNITARIO = NULL,"
                     " DESCRICAO = 'Carne; bovina | 1a' WHERE ID_NOTA_FISCAL = 801 AND SEQUENCIA = 2");
        const char* campos[][2] = {{"NUMERO_NOTA", "Nota"},          {"DATA_EMISSAO", "Data Emissão"},
                                   {"HORA_EMISSAO", "Hora Emissão"}, {"DESCRICAO_PRODUTO", "Produto"},
                                   {"QUANTIDADE", "Quantidade"},     {"VALOR_UNITARIO", "Unitário"},
                                   {"TEXTO_FIXO", "Texto Fixo A"},   {"ZEROS", "Zeros"}};
        int id = 0;
        for (const auto& c : campos)
            Db().Execute("INSERT INTO DURNA_VEN.EXP_EXPEDICAO_CAMPOS_DISP (ID_CAMPO_DISP, CAMPO, DESCRICAO)"
                         " VALUES (:I, :C, :D)",
                         {{"I", ++id}, {"C", std::string(c[0])}, {"D", std::string(c[1])}});
    }
    // Layout `id` of kind `formato` over the available fields, each with its mask.
    void Layout(int id, const std::string& formato, const std::vector<std::pair<int, std::string>>& campos) {
        Db().Execute(
            "INSERT INTO DURNA_VEN.LAYOUT_ARQUIVO_EXP_REC (ID_LAYOUT_ARQUIVO_EXP_REC, DESCRICAO, ATIVO,"
            " EXPEDICAO, FORMATO) VALUES (:I, 'Demo', 1, 1, :F)",
            {{"I", id}, {"F", formato}});
        int ordem = 0;
        for (const auto& [campo, mascara] : campos) {
            ++ordem;
            Db().Execute(
                "INSERT INTO DURNA_VEN.LAYOUT_EXP_REC_CAMPOS (ID_LAYOUT_EXP_REC_CAMPOS,"
                " ID_LAYOUT_ARQUIVO_EXP_REC, ID_CAMPO_DISP, ORDEM, FORMATO) VALUES (:K, :L, :C, :O, :M)",
                {{"K", id * 100 + ordem}, {"L", id}, {"C", campo}, {"O", ordem}, {"M", mascara}});
        }
    }
    std::string Conteudo(int layout, const std::string& formato) {
        const auto campos = camposLayoutExpedicao(layout);
        db::TQuery dados(nullptr);
        dados.SetDatabaseName("Data_Base");
        dados.SQL().SetText(sqlDadosExpedicao(campos));
        dados.ParamByName("ID_NOTA_FISCAL").SetValue(Variant(801));
        dados.Open();
        std::string atual;
        return conteudoArquivoExpedicao(dados, campos, formato, atual);
    }
    const std::vector<std::pair<int, std::string>> kCampos{
        {1, "000000"},     {2, "dd/mm/yyyy"}, {3, "HH24:MI"},  {4, "XXXXXXXXXX"},
        {5, "0000000,00"}, {6, "999999"},     {7, "FIXO;A|B"}, {8, "0000"}};
};

TEST_F(ExpedicaoTest, MascarasPeloBanco) {
    const struct {
        const char* mascara;
        Variant valor;
        const char* esperado;
    } casos[] = {{"000000", Variant(123.0), "000123"},
                 {"999999", Variant(123.0), "123"},
                 {"0000000,00", Variant(12.5), "0000012,50"},
                 {"FM999990D00", Variant(7.0), "7.00"}};
    for (const auto& c : casos) {
        std::string r;
        formatarNumeroMascara(c.mascara, r, c.valor);
        EXPECT_EQ(r, c.esperado) << c.mascara;
    }
    std::string r;
    completarDireita("XXXXXXXXXX", Variant("Carne bovina moída"), r);
    EXPECT_EQ(r, "Carne bovi");
    completarDireita("XXXX", Variant(), r);
    EXPECT_EQ(r, "    ");
    formatarDataMascara("10/03/2026 14:35:00", "HH24:MI", r);
    EXPECT_EQ(r, "14:35");
}

TEST_F(ExpedicaoTest, CadaTipoComoOArquivoEsperado) {
    int layout = 10;
    for (const char* formato : {"F", "P", "I", "T", "E", "J"}) {
        Layout(++layout, formato, kCampos);
        const TDumpMatch m =
            MatchDump(Conteudo(layout, formato),
                      std::string(NOTAS_SOURCE_DIR) + "/tests/edoc/expected/expedicao_" + formato + ".txt");
        EXPECT_TRUE(m.Ok) << formato << ": " << m.Message;
    }
}

// A number column stays a number when its first row is null: a null under a mask of nines is one blank in
// "F" and "E", an empty field in "P" and "I", the number 0 after the first column in "T", null in "J".
TEST_F(ExpedicaoTest, UmNumeroNuloNaPrimeiraLinhaContinuaNumero) {
    Db().Execute("UPDATE DURNA_NFE.ITEM_NOTA SET VALOR_UNITARIO = CASE SEQUENCIA WHEN 1 THEN NULL ELSE 50 END"
                 " WHERE ID_NOTA_FISCAL = 801");
    const struct {
        const char* formato;
        const char* esperado;
    } casos[] = {
        {"F", "000801 \r\n00080150\r\n"},
        {"P", "000801;\r\n000801;50\r\n"},
        {"I", "000801|\r\n000801|50\r\n"},
        {"T", "801,0\r\n801,50\r\n"},
        {"E", "Nota;Unitário\r\n000801; \r\n000801;50\r\n"},
        {"J", "[{\"Nota\":\"801\",\"Unitário\":null},{\"Nota\":\"801\",\"Unitário\":50.0}]\r\n"},
    };
    int layout = 50;
    for (const auto& c : casos) {
        Layout(++layout, c.formato, {{1, "000000"}, {6, "999999"}});
        EXPECT_EQ(Conteudo(layout, c.formato), c.esperado) << c.formato;
    }
}

// The first column of a "T" file goes trimmed and without the date step; the same column later in the
// line is written through its date mask.
TEST_F(ExpedicaoTest, APrimeiraColunaDoTipoTNaoPassaPelaData) {
    Layout(60, "T", {{2, "ddmmyyyy"}, {2, "ddmmyyyy"}});
    EXPECT_EQ(Conteudo(60, "T"), "15/01/2026,15012026\r\n15/01/2026,15012026\r\n");
}

TEST_F(ExpedicaoTest, CampoForaDosDadosNaoChegaAoSql) {
    Db().Execute("INSERT INTO DURNA_VEN.EXP_EXPEDICAO_CAMPOS_DISP (ID_CAMPO_DISP, CAMPO, DESCRICAO)"
                 " VALUES (99, 'NUMERO_NOTA FROM DUAL --', 'Injetado')");
    Layout(30, "P", {{1, "000000"}, {99, "X"}});
    try {
        camposLayoutExpedicao(30);
        ADD_FAILURE() << "accepted";
    } catch (const rtl::Exception& e) {
        EXPECT_NE(e.Message.find("2 - NUMERO_NOTA FROM DUAL --"), std::string::npos) << e.Message;
    }
}

TEST_F(ExpedicaoTest, UmaNotificacaoComAnexoPorEndereco) {
    Layout(40, "P", kCampos);
    Db().Execute("INSERT INTO DURNA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ID_ENTIDADE,"
                 " ENVIAR_ARQUIVO_EXPEDICAO_EMAIL, ID_LAYOUT_ARQUIVO_EXP_REC) VALUES (900, 'Destinatário', "
                 "900, 1, 40)");
    Db().Execute(
        "INSERT INTO DURNA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO, REMETENTE_DEFAULT)"
        " VALUES (7, 'Expedição', 'expedicao@empresa.com.br')");
    Db().Execute("INSERT INTO DURNA.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, ASSUNTO, MENSAGEM)"
                 " VALUES (70, 7, 'Expedição do pedido <numero_pedido>', 'Segue o arquivo do pedido "
                 "<NUMERO_PEDIDO>.')");
    Db().Execute(
        "UPDATE DURNA_VEN.PARAMETROS SET ID_AUTO_TEXTO_EXPED_FAT_EMAIL = 70 WHERE CODIGO_EMPRESA = 1");
    const int enderecos =
        Value("SELECT COUNT(1) FROM DURNA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 900 AND TIPO = 'FA'")
            .AsInteger();
    ASSERT_GE(enderecos, 1);
    db::TQuery notas(nullptr);
    notas.SetDatabaseName("Data_Base");
    notas.SQL().SetText(
        "SELECT NF.ID_ENTIDADE_DEST, NF.ID_NOTA_FISCAL, 'Destinatário' NOME_DEST, NF.CODIGO_EMPRESA,"
        " NF.NUMERO NUMERO_DOCUMENTO FROM DURNA_NFE.NOTA_FISCAL NF WHERE NF.ID_NOTA_FISCAL = 801");
    notas.Open();
    std::vector<std::string> log;
    TArquivoExpedicao expedicao;
    expedicao.exibirLog = [&](const std::string& t, TColor) { log.push_back(t); };
    std::vector<double> pedidosDe;
    expedicao.numeroPedido = [&](double id_nota) {
        pedidosDe.push_back(id_nota);
        return std::string("5501");
    };
    expedicao.enviarArquivosExpedicao(notas);
    EXPECT_TRUE(ContemTextoImpresso(log, TextosExpedicao::kFinalizado)) << ::testing::PrintToString(log);
    EXPECT_EQ(Value("SELECT COUNT(1) FROM DURNA.NOTIFICACAO WHERE CHAVE = '801'"
                    " AND TABELA = 'DURNA_NFE.NOTA_FISCAL' AND ASSUNTO = 'Expedição do pedido 5501'")
                  .AsInteger(),
              enderecos);
    EXPECT_EQ(Value("SELECT COUNT(1) FROM DURNA.NOTIFICACAO_ANEXO A JOIN DURNA.NOTIFICACAO N"
                    " ON N.ID_NOTIFICACAO = A.ID_NOTIFICACAO WHERE N.CHAVE = '801'"
                    " AND A.NOME_ARQUIVO = 'EXPEDICAO_NF801.txt'")
                  .AsInteger(),
              enderecos);
    EXPECT_FALSE(std::filesystem::exists(rtl::PrivateTempFolder() + "EXPEDICAO_NF801.txt"));
    // The order is asked for the note the e-mail belongs to, once for each address.
    EXPECT_EQ(pedidosDe, std::vector<double>(static_cast<size_t>(enderecos), 801.0));
}

} // namespace
