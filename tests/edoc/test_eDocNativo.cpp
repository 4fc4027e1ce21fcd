// The in-process manager's NF-e road against the fiscal fake: the synchronous and asynchronous sends with
// their waits, the EPEC event, the whole-lot resolve and the recording.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "edoc/window/StatusServico.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Arquivos.h"
#include "frame/U_DURNA_PastaPrivada.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Printers.h"
#include "tests/edoc/EdocJanelaFixture.h"
#include "tests/support/NFeTeste.h"

using rtl::Variant;

namespace {

// Builds the protocol of one note. The access key comes from the same helper as the note's own, so
// a reply can be matched to it, and the protocol number ends in the id: 601 gives 13526000000601,
// the value the synchronous test expects in NUMERO_PROTOCOLO.
std::string Prot(int id, const std::string& cStat = "100",
                 const std::string& motivo = "Autorizado o uso da NF-e") {
    return "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><chNFe>" + nfeteste::Chave(id) +
           "</chNFe><dhRecbto>2026-01-20T08:00:00-03:00</dhRecbto><nProt>13526000000" + std::to_string(id) +
           "</nProt><cStat>" + cStat + "</cStat><xMotivo>" + motivo + "</xMotivo></infProt></protNFe>";
}

// Reply to a receipt consult. `protocolos` takes zero or more Prot() blocks joined together: none
// while the lot is still in processing, one per note once it is processed. The receipt number is
// the one the asynchronous send reply hands out.
std::string Recibo(const std::string& cStat, const std::string& motivo, const std::string& protocolos = "") {
    return "<retConsReciNFe versao=\"4.00\"><tpAmb>2</tpAmb><nRec>351000000000077</nRec><cStat>" + cStat +
           "</cStat><xMotivo>" + motivo + "</xMotivo><cUF>35</cUF>" + protocolos + "</retConsReciNFe>";
}

// Wraps a successful answer: the second member, which carries the error text when a test scripts a
// failure, stays empty.
fiscalfake::Resposta Xml(std::string xml) {
    return {std::move(xml), ""};
}

// A result with a situation letter, for the recorders.
TRetornoManager Resultado(double id, const std::string& situacao) {
    TRetornoManager r;
    r.id_documento = id;
    r.situacao = situacao;
    return r;
}

class EdocNativoTest : public EdocJanelaFixture {
protected:
    void SetUp() override {
        EdocJanelaFixture::SetUp();
        UsaNativo();
    }
    // Builds the window without showing it, for tests that call its methods directly. What opening
    // and a person would supply is set by hand: XML folder, company parameters, mode and
    // environment. An empty `notas` leaves nothing selected, enough for tests that hand over their
    // own results. The reference points at the global F_eDoc_Nativo.
    TF_eDoc_Nativo& Janela(std::initializer_list<int> notas) {
        criarGerenciadorEdoc(1, 0);
        TF_eDoc_Nativo& f = *F_eDoc_Nativo;
        f.spdNFe->DiretorioXmlDestinatario = Dir() + "/xml";
        // The company code goes in before the parameters are loaded, and the modes are filled
        // before an index is picked among them.
        f.ManagerAPI->codigoEmpresa = 1;
        f.ManagerAPI->carregarParametros();
        f.carregarModosNFe();
        f.comboModo->ItemIndex = 0;
        f.lblAmbiente->Caption = "Homologação";
        LimpaClausulaIn(1);
        for (int id : notas)
            InsereClausulaIn(1, Variant(id));
        // Closed and opened again so the query reads the selection list just filled, not the one
        // it was opened with.
        f.Q_NFeSelecionada->Close();
        f.Q_NFeSelecionada->Open();
        return f;
    }
    // Puts the technical note in force from 01/01/2026 for model 55 in environment 'H'. The
    // fixture's clock stands at 20/01/2026, past that date, so the synchronous send becomes
    // possible.
    void VigenciaSincrono() {
        Db().Execute(
            "INSERT INTO DURNA_PDV.NOTA_TECNICA_VIGENCIA (CODIGO_NOTA, CODIGO_EMPRESA, MODELO_DOCUMENTO,"
            " VERSAO, AMBIENTE, DATA_VIGENCIA) VALUES ('2025.001', 0, '55', 1.01, 'H',"
            " TO_DATE('01/01/2026', 'DD/MM/YYYY'))");
    }
    // `coluna` is pasted into the SQL, so an expression such as TO_CHAR(...) works as well as a
    // column name. The value comes back as text, which is why numeric columns are compared with
    // strings like "4".
    std::string Campo(const std::string& coluna, int id) {
        return Value("SELECT " + coluna + " FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID",
                     {{"ID", id}})
            .AsString();
    }
};

// One note alone, with the technical note in force, takes the synchronous call: the protocol
// arrives in the send reply itself, so there is no receipt to consult and no wait.
TEST_F(EdocNativoTest, UmaNotaDepoisDaNotaTecnicaVaiSincronaEGuardaOXml) {
    VigenciaSincrono();
    nfeteste::AdicionaNota(Db(), {.id = 601});
    fake->Responde("ConverterLoteParaXml", Xml("<NFe/>"));
    fake->Responde("AssinarNota", Xml("<NFe assinada=\"1\"/>"));
    fake->Responde("EnviarNFSincrono",
                   Xml("<retEnviNFe versao=\"4.00\"><tpAmb>2</tpAmb><cStat>104</cStat><xMotivo>Lote "
                       "processado</xMotivo>" +
                       Prot(601) + "</retEnviNFe>"));
    std::vector<std::string> log;
    TNFe r = Abre(1, 601, [&](TF_eDocBase& janela) {
        auto& f = dynamic_cast<TF_eDoc_Nativo&>(janela);
        f.spdNFe->DiretorioXmlDestinatario = Dir() + "/xml";
        // The processed XML is put in place under the note's key before Envia is clicked; its
        // content is what must end up in ARQUIVO_NFE.
        fiscalfake::Fornecedor::EscreveArquivo(*f.spdNFe, nfeteste::Chave(601), "-nfe.xml",
                                               "<nfeProc>601</nfeProc>");
        f.lblAmbiente->Caption = "Homologação";
        vcl::Input::Click(*f.btnEnvia);
        // Copied while the window is still open, since the assertions run after Abre has returned.
        log = Log(f);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(r.situacao, "A");
    EXPECT_EQ(Situacao(601), "A");
    EXPECT_EQ(Campo("ARQUIVO_NFE", 601), "<nfeProc>601</nfeProc>");
    EXPECT_EQ(Campo("NUMERO_PROTOCOLO", 601), "13526000000601");
    // An empty list of waits shows the asynchronous path with its pauses was not entered.
    EXPECT_TRUE(esperas.empty());
    const auto nomes = fake->Nomes();
    EXPECT_NE(std::find(nomes.begin(), nomes.end(), "TspdNFe.EnviarNFSincrono"), nomes.end());
    EXPECT_EQ(std::find(nomes.begin(), nomes.end(), "TspdNFe.EnviarNF"), nomes.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "Processando Retorno Sincrono NFe ..."), log.end());
    // The authorised note is then e-mailed without progress lines.
    EXPECT_NE(std::find(nomes.begin(), nomes.end(), "TspdNFe.ExportarDanfe"), nomes.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "Configurando envio de email..."), log.end());
}

// Two notes go by the asynchronous call even with the technical note in force. The first half
// exhausts the attempts and leaves the notes in processing; the second resolves the same lot
// through its receipt.
TEST_F(EdocNativoTest, DuasNotasVaoAssincronasEEsperamAsTentativas) {
    VigenciaSincrono();
    // Written before the window is created, because the consult interval and the number of
    // attempts are read from this file at creation.
    std::ofstream(pasta + "nfeConfig.ini") << "[NFe]\nIntervaloConsulta=1000\nNumeroTentativas=3\n";
    for (int id : {611, 612})
        nfeteste::AdicionaNota(Db(), {.id = id});
    fake->Responde("EnviarNF",
                   Xml("<retEnviNFe versao=\"4.00\"><tpAmb>2</tpAmb><cStat>103</cStat><xMotivo>Lote "
                       "recebido com sucesso</xMotivo><infRec><nRec>351000000000077</nRec>"
                       "</infRec></retEnviNFe>"));
    for (int i = 0; i < 4; ++i)
        fake->Responde("ConsultarRecibo", Xml(Recibo("105", "Lote em processamento")));
    TF_eDoc_Nativo& f = Janela({611, 612});
    TRetornoManager r;
    f.abaNFe().enviarLoteNFe(*f.Q_NFeSelecionada, r);
    // One initial wait of 5000 ms, then three of 1000 ms, following the interval and the attempts
    // set in the ini file above.
    EXPECT_EQ(esperas, (std::vector<int>{5000, 1000, 1000, 1000}));
    // The waits move the clock the manager reads.
    EXPECT_NEAR(rtl::Now(), rtl::EncodeDateTime(2026, 1, 20, 8, 0, 8, 0), 1e-9);
    // Running out of attempts is not a failure: the notes stay in processing with the receipt
    // number stored, which the later resolve needs.
    for (int id : {611, 612}) {
        EXPECT_EQ(Situacao(id), "P");
        EXPECT_EQ(Campo("NUMERO_RECIBO", id), "351000000000077");
    }
    // The receipt's reason ends the log: no note is authorised yet, so none is e-mailed.
    const int ultima = f.RichProgresso->Lines->Count() - 1;
    EXPECT_EQ(f.RichProgresso->Lines->Get(ultima), "Lote em processamento");
    EXPECT_EQ(f.RichProgresso->LineAttributes(ultima).Color, vcl::clBlack);

    // The lot processed at last: the receipt's protocols are recorded note by note.
    fake->Responde("ConsultarRecibo", Xml(Recibo("104", "Lote processado", Prot(611) + Prot(612))));
    ui->ExpectMessage(TextosEdocNativo::kLoteResolver, vcl::mrYes);
    // The selection is read again so that the resolve sees the situation and receipt recorded by
    // the send, not the rows as they were before it.
    f.Q_NFeSelecionada->Close();
    f.Q_NFeSelecionada->Open();
    f.abaNFe().resolverNFeFacade(*f.Q_NFeSelecionada);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Situacao(611), "A");
    EXPECT_EQ(Situacao(612), "A");
}

TEST_F(EdocNativoTest, EmEPECOLoteSoRegistraOEvento) {
    for (int id : {621, 622})
        nfeteste::AdicionaNota(Db(), {.id = id});
    TF_eDoc_Nativo& f = Janela({621, 622});
    // Looked up by its text, as Janela leaves the first mode of the list selected.
    f.comboModo->ItemIndex = f.comboModo->Items->IndexOf("EPEC");
    f.ComboBoxMotivoContingencia->Text = "Falha na SEFAZ";
    TRetornoManager r;
    f.abaNFe().enviarLoteNFe(*f.Q_NFeSelecionada, r);
    const auto nomes = fake->Nomes();
    for (const char* n : {"TspdNFe.MontarEPEC", "TspdNFe.AssinarEPEC", "TspdNFe.EnviarEPEC"})
        EXPECT_NE(std::find(nomes.begin(), nomes.end(), n), nomes.end()) << n;
    // No lot may be sent here: the event is registered on its own, and the notes therefore remain
    // "P" below, with emission form 4 and the reason typed in the window.
    EXPECT_EQ(std::find(nomes.begin(), nomes.end(), "TspdNFe.EnviarNF"), nomes.end());
    EXPECT_EQ(f.RichProgresso->Lines->Get(f.RichProgresso->Lines->Count() - 1),
              "Finalizada transmissao EPEC");
    for (int id : {621, 622}) {
        EXPECT_EQ(Situacao(id), "P");
        EXPECT_EQ(Campo("FORMA_EMISSAO", id), "4");
        EXPECT_EQ(Campo("MOTIVO_CONTINGENCIA", id), "Falha na SEFAZ");
    }
}

// A consult's key gives the document's fields by position: the check digit last, the model at 21-22, the
// series at 23-25, the number at 26-34 and the emission form at the 35th character; form 4 is EPEC.
TEST_F(EdocNativoTest, OsCamposDaChaveDeAcesso) {
    TF_eDoc_Nativo& f = Janela({});
    for (const char forma : {'1', '4', '6'}) {
        TRetornoManager consulta;
        consulta.chaveAcesso = nfeteste::Chave(541, forma);
        consulta.situacao = "100";
        TRetornoManager r;
        f.preencherRetornoManager(consulta, r, 541);
        SCOPED_TRACE(consulta.chaveAcesso);
        EXPECT_EQ(r.chaveAcesso, consulta.chaveAcesso);
        // The key has 44 characters and substr counts from zero, so position 43 is the last one
        // alone.
        EXPECT_EQ(r.digitoChaveAcesso, consulta.chaveAcesso.substr(43));
        EXPECT_EQ(r.modeloDocumento, "55");
        EXPECT_EQ(r.serie_documento, "001");
        // The number keeps its leading zeros, nine characters as cut from the key: 541 reads
        // "000000541".
        EXPECT_EQ(r.numero_documento, "000000541");
        EXPECT_EQ(r.formaEmissao, std::string(1, forma));
        EXPECT_EQ(r.EPEC, forma == '4');
        // The consult's status code "100" is turned into the situation letter "A".
        EXPECT_EQ(r.situacao, "A");
        EXPECT_EQ(r.id_documento, 541);
    }
}

TEST_F(EdocNativoTest, GravacaoPorSituacao) {
    for (int id : {631, 632, 633})
        nfeteste::AdicionaNota(Db(), {.id = id});
    // Starts from a form other than 1, so the check after the return to typing proves that the
    // recorder resets FORMA_EMISSAO.
    Db().Execute(
        "UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'P', FORMA_EMISSAO = 6 WHERE ID_NOTA_FISCAL = 631");
    TF_eDoc_Nativo& f = Janela({});
    TRetornoManager digitacao = Resultado(631, "D");
    f.abaNFe().gravarSituacaoNFe(digitacao, true);
    EXPECT_EQ(Situacao(631), "D");
    EXPECT_EQ(Campo("FORMA_EMISSAO", 631), "1");
    TRetornoManager denegada = Resultado(632, "G");
    f.abaNFe().gravarSituacaoNFe(denegada, true);
    EXPECT_EQ(Situacao(632), "G");
    TRetornoManager autorizada = Resultado(633, "A");
    autorizada.protocolo = "135260000000633";
    // The date travels as day-first text and is read back with the same mask, so swapped day and
    // month or a lost time would show.
    autorizada.dataAutorizacao = "20/01/2026 08:00:00";
    f.abaNFe().gravarSituacaoNFe(autorizada, true);
    EXPECT_EQ(Situacao(633), "A");
    EXPECT_EQ(Campo("NUMERO_PROTOCOLO", 633), "135260000000633");
    EXPECT_EQ(Campo("TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS')", 633), "20/01/2026 08:00:00");
}

// The NF-e contingency server is asked only when the normal service is not in operation; its failure shows
// the error's own text, the normal one's the failure text.
TEST_F(EdocNativoTest, StatusDaNFeComFalhaDoServidorDeContingencia) {
    TF_eDoc_Nativo& f = Janela({});
    f.spdNFe->UF = "SP";
    // Two answers for the same operation are used in order: the first fails the normal service,
    // which makes the manager ask the contingency server, and the second fails that one.
    fake->Responde("StatusDoServico", {"", "Tempo esgotado na SEFAZ"});
    fake->Responde("StatusDoServico", {"", "SVC-AN sem resposta"});
    f.statusServicoNFe();
    EXPECT_EQ(f.lblSefaz->Caption(), TextosStatus::kStatusFalhou);
    EXPECT_EQ(f.lblScan->Caption(), "SVC-AN sem resposta");
    // The mode must be back to normal even though the contingency consult failed; otherwise later
    // calls on the same component would go out in another mode.
    EXPECT_EQ(f.spdNFe->ModoOperacao, fiscal::moNormal);
}

TEST_F(EdocNativoTest, ImpressorasDoSistemaComUmaEntradaVaziaNoFim) {
    vcl::Printer()->SetPrinters({"Laser Fiscal", "Térmica Expedição"});
    // The printer list is global to the process, so it is emptied on leaving the test, including
    // when the ASSERT below returns early.
    rtl::ScopeExit limpa([] { vcl::Printer()->SetPrinters({}); });
    criarGerenciadorEdoc(1, 0);
    ASSERT_EQ(F_eDoc_Nativo->cmbImpressoras->Items->Count(), 3);
    EXPECT_EQ(F_eDoc_Nativo->cmbImpressoras->Items->Get(1), "Térmica Expedição");
    EXPECT_EQ(F_eDoc_Nativo->cmbImpressoras->Items->Get(2), "");
    // Without printers the list stays empty.
    vcl::Printer()->SetPrinters({});
    criarGerenciadorEdoc(1, 0);
    EXPECT_EQ(F_eDoc_Nativo->cmbImpressoras->Items->Count(), 0);
}

TEST_F(EdocNativoTest, ExtrasMantidosIncluemGerarBoleto) {
    criarGerenciadorEdoc(1, 0);
    TF_eDoc_Nativo& f = *F_eDoc_Nativo;
    // Disabled beforehand, so that finding it enabled afterwards can only come from
    // habilitaBotoes.
    f.btnGerarBoleto->Enabled = false;
    f.habilitaBotoes(false, true);
    EXPECT_FALSE(f.btnEnvia->Enabled());
    EXPECT_TRUE(f.btnDocumentos->Enabled());
    EXPECT_TRUE(f.btnGerarBoleto->Enabled());
}

TEST_F(EdocNativoTest, ConfiguracaoDeConsultaDoArquivoNFe) {
    const std::string arquivo = pasta + "nfeConfig.ini";
    // Reads the whole file as it stands, to compare its content before and after the window is
    // created.
    auto le = [&] {
        std::ifstream in(arquivo);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Absent: the defaults, and no file is written.
    criarGerenciadorEdoc(1, 0);
    EXPECT_EQ(F_eDoc_Nativo->vIntervaloConsulta, 5000);
    EXPECT_EQ(F_eDoc_Nativo->vNumeroTentativas, 2);
    EXPECT_FALSE(std::filesystem::exists(arquivo));
    // Not whole numbers: the defaults, and the file stays as it is.
    std::ofstream(arquivo) << "[NFe]\nIntervaloConsulta=5s\nNumeroTentativas=dois\n";
    const std::string antes = le();
    criarGerenciadorEdoc(1, 0);
    EXPECT_EQ(F_eDoc_Nativo->vIntervaloConsulta, 5000);
    EXPECT_EQ(F_eDoc_Nativo->vNumeroTentativas, 2);
    EXPECT_EQ(le(), antes);
    // Without the keys: they are written with their defaults.
    std::ofstream(arquivo) << "[NFe]\nOutra=1\n";
    criarGerenciadorEdoc(1, 0);
    // Opened only after creation, so it holds the keys just written; the unrelated key must have
    // survived.
    rtl::TMemIniFile ini(arquivo);
    EXPECT_EQ(ini.ReadString("NFe", "IntervaloConsulta", ""), "5000");
    EXPECT_EQ(ini.ReadString("NFe", "NumeroTentativas", ""), "2");
    EXPECT_EQ(ini.ReadString("NFe", "Outra", ""), "1");
}

} // namespace

namespace {

// The DANFE road of the documents export through the company's NF-e component.
class DanfeTest : public EdocJanelaFixture {
protected:
    // Points TMPDIR at a folder of this test's own, so that work folders left by an export can be
    // found by listing it. The earlier value is kept for TearDown, and selection list 25, the one
    // the export tests fill, starts empty.
    void SetUp() override {
        EdocJanelaFixture::SetUp();
        temporaria = Dir() + "/tmp";
        std::filesystem::create_directories(temporaria);
        anterior = rtl::GetEnvironmentVariable("TMPDIR");
        setenv("TMPDIR", temporaria.c_str(), 1);
        LimpaClausulaIn(25);
    }
    void TearDown() override {
        // An empty earlier value is taken as a variable that was not set, and so it is removed
        // rather than set to an empty string.
        if (anterior.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", anterior.c_str(), 1);
        SetComandosArquivo({});
        EdocJanelaFixture::TearDown();
    }
    // Each note gets a minimal record and a stored XML, then joins selection list 25 in the order
    // given, the order in which the exports are expected.
    void Notas(std::initializer_list<int> ids) {
        for (int id : ids) {
            nfeteste::AdicionaNota(Db(), {.id = id, .itens = 1, .completa = false});
            Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET ARQUIVO_NFE = :X WHERE ID_NOTA_FISCAL = :ID",
                         {{"X", "<nfeProc>" + std::to_string(id) + "</nfeProc>"}, {"ID", id}});
            InsereClausulaIn(25, Variant(id));
        }
    }
    // Gives each export as "layout -> file name", in call order. The folder is dropped because
    // work folders differ from run to run.
    std::vector<std::string> Exportacoes() const {
        std::vector<std::string> r;
        for (const auto& c : fake->Chamadas())
            if (c.nome == "ExportarDanfe")
                r.push_back(c.argumentos[2] + " -> " +
                            std::filesystem::path(c.argumentos[4]).filename().string());
        return r;
    }
    // The module's private folder stays for the whole run; any other folder is a work folder left behind.
    bool SobrouPastaDeTrabalho() const {
        // Compared by file identity rather than by spelling, so another path to the same folder
        // still matches. If the comparison fails, the folder counts as left behind.
        const std::filesystem::path privada = PastaPrivadaTemporaria();
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(temporaria))
            if (e.is_directory() && !std::filesystem::equivalent(e.path(), privada, ec))
                return true;
        return false;
    }
    std::string temporaria, anterior;
};

TEST_F(DanfeTest, TresParaUmaPastaNumArquivoCompactado) {
    Notas({901, 902, 903});
    const std::string destino = Dir() + "/destino";
    std::filesystem::create_directories(destino);
    ui->ExpectMessage(TextosEdoc::kDanfeExportada);
    exportarDocumentosZip(true, 1, 1, "layouts/proprio.rtm", destino, 3);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Exportacoes(),
              (std::vector<std::string>{"layouts/proprio.rtm -> " + nfeteste::Chave(901) + ".pdf",
                                        "layouts/proprio.rtm -> " + nfeteste::Chave(902) + ".pdf",
                                        "layouts/proprio.rtm -> " + nfeteste::Chave(903) + ".pdf"}));
    EXPECT_TRUE(std::filesystem::exists(destino + "/ArquivosCompactados - Danfe.zip"));
    EXPECT_FALSE(SobrouPastaDeTrabalho());
}

TEST_F(DanfeTest, DuasJuntadasEAbertasComOLayoutDosModelos) {
    Notas({911, 912});
    // The opening command is replaced by the system's `true`, which does nothing and succeeds, so
    // no viewer starts.
    SetComandosArquivo({.Abrir = {"true"}});
    ui->ExpectMessage(TextosEdoc::kDownload);
    exportarDocumentosZip(false, 1, 1, "", temporaria, 2);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // An empty layout argument falls back to the portrait layout of the models folder.
    EXPECT_EQ(Exportacoes(),
              (std::vector<std::string>{"Danfe/retrato.rtm -> " + nfeteste::Chave(911) + ".pdf",
                                        "Danfe/retrato.rtm -> " + nfeteste::Chave(912) + ".pdf"}));
    // The joined file is named from the clock, 20/01/2026 08:00:00 giving 20012026080000, and
    // stays in the private folder because it is the one opened.
    EXPECT_TRUE(std::filesystem::exists(PastaPrivadaTemporaria() + "/Danfe20012026080000.pdf"));
    EXPECT_FALSE(SobrouPastaDeTrabalho());
}

TEST_F(DanfeTest, FalhaDoComponenteParaAExportacao) {
    Notas({921, 922});
    fake->Responde("ExportarDanfe", {"", "XML sem assinatura"});
    try {
        exportarDocumentosZip(true, 1, 1, "", Dir(), 2);
        ADD_FAILURE() << "exported";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message, std::string(TextosEdoc::kFalhaDanfe) + "\rXML sem assinatura");
    }
    // A single call: the failure on the first note stops the export before the second is tried. It
    // has to be counted here, as Exportacoes reads the fake that is dropped just below.
    EXPECT_EQ(Exportacoes().size(), 1u);
    EXPECT_FALSE(SobrouPastaDeTrabalho());
    // This build's own component keeps its text.
    fake.reset();
    try {
        exportarDocumentosZip(true, 1, 1, "", Dir(), 2);
        ADD_FAILURE() << "exported";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message, std::string(TextosEdoc::kFalhaDanfe) + "\r" + TextosEdoc::kSemComponenteDanfe);
    }
}

} // namespace
