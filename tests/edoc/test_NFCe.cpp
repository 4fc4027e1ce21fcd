// The receipt (NFC-e) operations for a point-of-sale host: the reply rules as tables, then each operation
// against the stand-in document manager on the point of sale's own connection, with the rows it stores.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/nfce/U_CupomRotinas.h"
#include "edoc/nfce/U_OperacoesNFCe.h"
#include "edoc/nfce/U_RetornoNFCe.h"
#include "edoc/nfce/U_TX2NFCe.h"
#include "edoc/window/U_eDoc.h"
#include "hostdb/DemoPDV.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/FormDump.h"
#include "tests/notes/NotasFixture.h"
#include "tests/support/ManagerStandIn.h"
#include "tests/support/NFCeBook.h"

using rtl::Variant;

namespace {

// ---- the reply rules

struct CasoSituacaoNFCe {
    const char* retorno;
    const char* situacao;
};

TEST(NFCeRetorno, SituacaoPorTextoComListaDeProcessamentoERegraNull) {
    const CasoSituacaoNFCe casos[] = {
        {"1|K|100|Autorizado o uso|AUTORIZADA", "A"},
        {"1|K|101|Cancelamento homologado|cancelada", "C"},
        {"1|K|302|Uso denegado|DENEGADA", "G"},
        {"1|K|225|Rejeicao: falha no schema|REJEITADA", "D"},
        {"1|K|102|Inutilizada|INUTILIZADA", "D"},
        // A rejection that says the document may already be at the authority stays in processing.
        {"1|K|204|Rejeicao: Duplicidade de NF-e|REJEITADA", "P"},
        {"1|K|204|rejeicao: duplicidade de nf-e|REJEITADA", "P"},
        {"1|K|539|Lote em processamento|REJEITADA", "P"},
        {"1|K|217|NFC-e nao consta na base de dados da SEFAZ|REJEITADA", "P"},
        {"1|K|0|Operation timed out|", "P"},
        {"1|K|999|Registrada|REGISTRADA", "REGISTRADA"},
        {"1|K|103|Lote recebido|RECEBIDA", "RECEBIDA"},
        // NULL in the description: processing unless the situation begins with A, C or G.
        {"1|K|0|null|AUTORIZADA", "A"},
        {"1|K|0|NULL|REGISTRADA", "P"},
        {"1|K|0|NULL|", "P"},
        {"1|K|0|NULL|GUARDADA", "GUARDADA"},
    };
    for (const CasoSituacaoNFCe& c : casos)
        EXPECT_EQ(situacaoPorTextoManager(c.retorno, 7, "|").situacao, c.situacao) << c.retorno;
}

TEST(NFCeRetorno, CamposDoRegistroDeConsulta) {
    const std::string chave = "35261249769387000134650010000000011000000019";
    TRetornoManager r =
        situacaoPorTextoManager("P1|" + chave +
                                    "|100|Autorizado|AUTORIZADA|Sim|a@b.com|dc|17/12/2026 09:00:00|1|001|"
                                    "PC|<nfeProc/>|resto",
                                9, "|");
    EXPECT_EQ(r.id_documento, 9);
    EXPECT_EQ(r.protocolo, "P1");
    EXPECT_EQ(r.digitoChaveAcesso, "9");
    EXPECT_EQ(r.eMailEnviado, "Sim");
    EXPECT_EQ(r.dataAutorizacao, "17/12/2026 09:00:00");
    EXPECT_EQ(r.serie_documento, "001");
    EXPECT_EQ(r.protocoloCancelamento, "PC");
    EXPECT_EQ(r.xmlDestinatario, "<nfeProc/>|resto");
    // Without a twelfth delimiter the rest is the cancellation protocol and there is no XML.
    r = situacaoPorTextoManager("P1|K|100|d|AUTORIZADA|Nao|e|dc|da|1|001|resto sem xml", 9, "|");
    EXPECT_EQ(r.protocoloCancelamento, "resto sem xml");
    EXPECT_EQ(r.xmlDestinatario, "");
}

TEST(NFCeRetorno, RemoverCDATA) {
    EXPECT_EQ(removerCDATA("<![CDATA[<nfeProc versao=\"4.00\"/>]]>"), "<nfeProc versao=\"4.00\"/>");
    EXPECT_EQ(removerCDATA("<![cdata[<a/>\\\\linedelimiter]]>]]>"), "<a/>");
    EXPECT_EQ(removerCDATA("<nfeProc/>"), "<nfeProc/>");
    // Without the opening only the closing marks go.
    EXPECT_EQ(removerCDATA("x]]>y]]>"), "xy]]>");
}

TEST(NFCeRetorno, StatusDoServico) {
    const std::string texto = "AMBIENTE=Homologacao\r\nMODOATUAL=FSDA\r\nSCAN=107|Servico em Operacao\r\n"
                              "NORMAL=108|Servico Paralisado\r\n[Estatística]\r\nEnviadas=3";
    TStatusNFCe s = ValidarStatusNFCe(texto);
    EXPECT_EQ(s.Ambiente, "Homologacao");
    EXPECT_EQ(s.Modo, 1);
    EXPECT_EQ(s.SitScan, "Servico em Operacao");
    EXPECT_EQ(s.SitSefaz, "Servico Paralisado");
    // A mode it does not know keeps the one it had.
    EXPECT_EQ(ValidarStatusNFCe("AMBIENTE=P MODOATUAL=SVC NORMAL=107|x", 3).Modo, 3);

    const struct {
        const char* modo;
        int codigo;
    } modos[] = {{"Normal", 0}, {"FSDA", 1}, {"FS", 1},    {"DPEC", 2}, {"SCAN", 3},
                 {"SVCAN", 4},  {"EPEC", 4}, {"SVCRS", 5}, {"SVC", 0},  {"normal", 0}};
    for (const auto& m : modos) {
        const TStatusNFCe n =
            ValidarStatusNFeParametros(std::string("AMBIENTE=Producao\r\nMODOATUAL=") + m.modo +
                                       "\r\nSCAN=107|Servico em OperacaoLivre\r\n"
                                       "NORMAL=107|Servico em OperacaoAtivo [Estatística]");
        EXPECT_EQ(n.Modo, m.codigo) << m.modo;
        // Thirteen characters beyond each key are the status code and text the point of sale skips.
        EXPECT_EQ(n.SitScan, "m OperacaoLivre") << m.modo;
        EXPECT_EQ(n.SitSefaz, "m OperacaoAtivo") << m.modo;
        EXPECT_EQ(n.Ambiente, "Producao");
    }
}

TEST(NFCeRetorno, EstadosGravadosPorSituacao) {
    const struct {
        const char* situacao;
        EfeitoSituacaoNFCe efeito;
    } casos[] = {
        {"A", EfeitoSituacaoNFCe::Autorizar},
        {"G", EfeitoSituacaoNFCe::AutorizarEDenegar},
        {"P", EfeitoSituacaoNFCe::Processamento},
        {"D", EfeitoSituacaoNFCe::DescartarEDigitar},
        // Still in flight at the server: kept in processing, never typed again.
        {"R", EfeitoSituacaoNFCe::Processamento},
        {"ENVIADA", EfeitoSituacaoNFCe::Processamento},
        {"RECEBIDA", EfeitoSituacaoNFCe::Processamento},
        {"REGISTRADA", EfeitoSituacaoNFCe::Processamento},
        {"", EfeitoSituacaoNFCe::Processamento},
        {"C", EfeitoSituacaoNFCe::Nenhum},
        {"X", EfeitoSituacaoNFCe::Nenhum},
    };
    for (const auto& c : casos)
        EXPECT_EQ(efeitoSituacaoNFCe(c.situacao), c.efeito) << c.situacao;
}

TEST(NFCeRetorno, ContingenciaModosEIgnorarModo) {
    EXPECT_TRUE(contingenciaReconhecida("FS-DA", "x|registrada|999"));
    EXPECT_FALSE(contingenciaReconhecida("FS-DA", "x|REGISTRADA|100"));
    EXPECT_TRUE(contingenciaReconhecida("DPEC", "DPEC 124 recebido"));
    EXPECT_TRUE(contingenciaReconhecida("OFFLINE", "REGISTRADA"));
    EXPECT_TRUE(contingenciaReconhecida("Contingencia Offline", ""));
    EXPECT_FALSE(contingenciaReconhecida("Normal", "AUTORIZADA"));
    TRetornoManager r;
    r.situacao = "R";
    aplicarContingencia(r, "FSDA", teNFCE);
    EXPECT_EQ(r.situacao, "P");
    EXPECT_EQ(r.descricaoRetorno, "NFCe emitida em Contingência FSDA");
    EXPECT_EQ(r.descricaoFormaEmissao, "FSDA");

    EXPECT_EQ(modoManagerNFCe("1"), "1");
    EXPECT_EQ(modoManagerNFCe("5"), "FSDA");
    EXPECT_EQ(modoManagerNFCe("9"), "10");
    EXPECT_EQ(modoManagerNFCe("7"), "");
    EXPECT_EQ(modoManagerNFe("FS-DA"), "FSDA");
    EXPECT_EQ(modoManagerNFe("SVCAN"), "SVCAN");

    const std::string offline = "3526124976938700013465001000000001"
                                "9"
                                "000000019";
    const std::string normal = "3526124976938700013465001000000001"
                               "1"
                               "000000019";
    EXPECT_TRUE(ignorarModo(offline, 1));
    EXPECT_FALSE(ignorarModo(offline, 9));
    EXPECT_FALSE(ignorarModo(normal, 1));
    EXPECT_FALSE(ignorarModo("", 1));
}

TEST(NFCeRetorno, RotaDeImpressao) {
    using R = RotaImpressaoNFCe;
    const struct {
        TTipoEnvioNFCe tipo;
        const char *forma, *impressao;
        R rota;
    } casos[] = {
        {teNFCE, "E", "R", R::ImpressoraServidor},
        {teNFCE, "P", "R", R::GerenciadorImpressao},
        {teNFCE, "L", "R", R::PdfLocal},
        {teNFCE, "L", "I", R::PdfLocal},
        {teNFCE, "E", "I", R::Nenhuma},
        {teNFCE, "P", "I", R::Nenhuma},
        {teNFCE, "", "R", R::Nenhuma},
        {TeNFE, "E", "R", R::PdfNFe},
        {TeNFE, "L", "I", R::PdfNFe},
    };
    for (const auto& c : casos)
        EXPECT_EQ(rotaImpressaoNFCe(c.tipo, c.forma, c.impressao), c.rota) << c.forma << c.impressao;
}

TEST(NFCeRetorno, EstadosDoReenvio) {
    using A = AcaoReenvioNFCe;
    const struct {
        const char *servidor, *cupom, *ignorado;
        A acao;
    } casos[] = {
        {"A", "P", "N", A::Autorizar},
        {"C", "A", "N", A::Cancelar},
        {"RECEBIDA", "P", "N", A::Resolver},
        {"ENVIADA", "P", "N", A::Resolver},
        {"REGISTRADA", "D", "N", A::Resolver},
        {"P", "P", "N", A::Resolver},
        {"D", "P", "N", A::Informar},
        {"G", "A", "N", A::Informar},
        {"", "P", "N", A::EnviarNovamente},
        {"", "I", "S", A::EnviarNovamente},
        {"", "I", "N", A::Anular},
    };
    for (const auto& c : casos)
        EXPECT_EQ(acaoReenvioNFCe(c.servidor, c.cupom, c.ignorado), c.acao) << c.servidor << c.cupom;
}

TEST(NFCeRetorno, MotivoDosOutrosTerminaisCortadoEm256) {
    EXPECT_EQ(motivoLogOutroPDV(3, "Sem internet"),
              "Tipo Emissão Alterado pelo PDV:  3 Motivo: Sem internet");
    const std::string longo(300, 'x');
    const std::string texto = motivoLogOutroPDV(3, longo);
    EXPECT_EQ(rtl::Length(texto), 256);
    EXPECT_EQ(rtl::Copy(texto, 1, 44), "Tipo Emissão Alterado pelo PDV:  3 Motivo: x");
}

// ---- the operations against the stand-in

std::string EsperadoNFCe(const std::string& nome) {
    return std::string(NOTAS_SOURCE_DIR) + "/tests/edoc/expected/" + nome;
}

class NFCeTest : public NotasFixture {
protected:
    static constexpr const char* kSenha = "senha-do-pdv-1234";
    std::unique_ptr<standin::ManagerStandIn> servidor;
    std::unique_ptr<db::TFDConnection> conexao;
    std::unique_ptr<TDM_PontoVenda> pontoVenda;
    std::unique_ptr<rtl::TComponent> dono;
    TOperacoesNFCe* nfce = nullptr;
    vcl::TRichEdit* fita = nullptr;

    void SetUp() override {
        NotasFixture::SetUp();
        rtl::SetClock([] { return rtl::EncodeDateTime(2026, 12, 17, 10, 0, 0, 0); });
        Db().Execute(
            "UPDATE DURNA_FIS.EMPRESA SET ENDERECO = 'Rua Um', NUMERO = '10', BAIRRO = 'Centro',"
            " CIDADE = 'Campinas', UF = 'SP', CEP = '13010-000', FONE = '(19) 3232-1000',"
            " INSCRICAO_ESTADUAL = '244.123.456.110', REGIMETRIBUTARIO = 3 WHERE CODIGO_EMPRESA = 1");
        Db().Execute(
            "UPDATE DURNA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = 1, EDOC_GRUPO = 'DEMO',"
            " EDOC_USUARIO = 'demo', EDOC_SENHA = :S, EDOC_DELIMITADOR = '|' WHERE CODIGO_EMPRESA = 1",
            {{"S", kSenha}});
        hostdb::FillDemoPDV(Db());
        servidor = std::make_unique<standin::ManagerStandIn>();
        servidor->EnableNFeBook("|");
        Db().Execute("UPDATE DURNA_PDV.PARAMETROS SET EDOC_PORTA = :P", {{"P", servidor->Port()}});
        // The point of sale's connection on the fixture's own handle, so that the rows the tests write are
        // seen at once.
        conexao = std::make_unique<db::TFDConnection>(nullptr);
        conexao->SetHandle(Db().Handle());
        pontoVenda = std::make_unique<TDM_PontoVenda>();
        pontoVenda->FDConnection = conexao.get();
        DM_PontoVenda = pontoVenda.get();
        dono = std::make_unique<rtl::TComponent>(nullptr);
        nfce = rtl::NewOwned<TOperacoesNFCe>(dono.get(), false);
        fita = rtl::NewOwned<vcl::TRichEdit>(dono.get());
        nfce->setarParametrosEDocNFCe(1, tcDBE, hostdb::kDemoPDV, oePDV);
    }
    void TearDown() override {
        dono.reset();
        DM_PontoVenda = nullptr;
        pontoVenda.reset();
        conexao.reset();
        servidor.reset();
        rtl::SetClock(nullptr);
        NotasFixture::TearDown();
    }
    std::string Coluna(double id, const std::string& coluna) {
        return Value("SELECT " + coluna + " FROM DURNA_PDV.CUPOM WHERE ID_CUPOM = :I", {{"I", id}})
            .AsString();
    }
    std::string Chave(double id) { return Coluna(id, "CHAVE_ACESSO"); }
    int Pedidos(const std::string& metodo, const std::string& caminho) {
        int n = 0;
        for (const auto& r : servidor->Requests())
            n += r.method == metodo && r.path == caminho;
        return n;
    }
    static TFormaEmissao Normal() { return {1, "Normal", ""}; }
    std::string TX2(double id, TTipoEnvioNFCe tipo = teNFCE) {
        rtl::TStringList lista;
        TNFCe n;
        n.id_NFCe = id;
        n.NFCe = &lista;
        n.TipoEnvio = tipo;
        nfce->TX2->gerarTX2NFCe(n, *nfce->Q_Parametros_NFCe_DBE, "Homologacao", [](const std::string&) {});
        return lista.Text();
    }
    // The lines of the receipt's text that begin with `inicio`, in their order.
    std::vector<std::string> LinhasDoTX2(double id, const std::string& inicio) {
        rtl::TStringList l;
        l.SetText(TX2(id));
        std::vector<std::string> achadas;
        for (const std::string& x : l.ToVector())
            if (x.rfind(inicio, 0) == 0)
                achadas.push_back(x);
        return achadas;
    }
    void Reabrir() { nfce->setarParametrosEDocNFCe(1, tcDBE, hostdb::kDemoPDV, oePDV); }
};

TEST_F(NFCeTest, ConfiguracaoSemLinhaOuComCampoEmBranco) {
    const std::string endereco = nfce->Manager->ServerURL;
    // A company without parameters leaves the address and cookie as they were.
    nfce->setarParametrosEDocNFCe(3, tcDBE, 0, oeGerenciadoreDOC);
    EXPECT_EQ(nfce->Manager->ServerURL, endereco);
    EXPECT_EQ(nfce->fOrigemEnvioNota, oePDV);
    Db().Execute("UPDATE DURNA_PDV.PARAMETROS SET EDOC_HOST = '  ', EDOC_PORTA = NULL");
    try {
        Reabrir();
        ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message, "Atenção! Host não configurado!");
    }
}

TEST_F(NFCeTest, RegistroDoLogPorOrigem) {
    fita->Lines->Add("linha da venda");
    // The manager's own log writes only the tape; "Gravar" appends the tape to the stored log.
    nfce->fOrigemEnvioNota = oeGerenciadoreDOC;
    Db().Execute("UPDATE DURNA_PDV.CUPOM SET LOG_OPERACAO_VENDA = 'registro anterior' WHERE ID_CUPOM = 1");
    nfce->RegistrarLogNFCe("só na fita", fita, 1);
    EXPECT_EQ(Coluna(1, "LOG_OPERACAO_VENDA"), "registro anterior");
    EXPECT_EQ(fita->Lines->Count(), 2);
    nfce->RegistrarLogNFCe("Gravar", fita, 1);
    EXPECT_EQ(fita->Lines->Count(), 2);
    EXPECT_EQ(Coluna(1, "LOG_OPERACAO_VENDA"), "registro anterior\nlinha da venda\n   só na fita\n");
    // The point of sale stores the tape as it stood before the line; receipt 0 touches nothing.
    nfce->fOrigemEnvioNota = oePDV;
    nfce->RegistrarLogNFCe("segunda", fita, 2);
    EXPECT_EQ(Coluna(2, "LOG_OPERACAO_VENDA"), "linha da venda\n   só na fita\n");
    nfce->RegistrarLogNFCe("nada", fita, 0);
    // Without a tape the occurrence replaces the last send occurrence.
    nfce->RegistrarLogNFCe("primeira", nullptr, 3);
    nfce->RegistrarLogNFCe("última", nullptr, 3);
    EXPECT_EQ(Coluna(3, "LOG_OPERACAO_ENVIO"), "última");
}

TEST_F(NFCeTest, EmissaoAutorizaEGuardaTX2XmlEProtocolo) {
    EXPECT_TRUE(nfce->EnviarNFCe(1, fita, Normal(), teNFCE));
    EXPECT_EQ(Coluna(1, "SITUACAO"), "A");
    EXPECT_EQ(Coluna(1, "NUMERO_PROTOCOLO"), "3" + Chave(1).substr(0, 14));
    EXPECT_EQ(Coluna(1, "TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS')"), "17/12/2026 09:00:00");
    // The XML is kept without its CDATA wrapper, the TX2 as it was sent, after its lot line.
    EXPECT_EQ(Coluna(1, "XML_SEFAZ"),
              "<nfeProc versao=\"4.00\"><NFe Id=\"NFe" + Chave(1) + "\"/></nfeProc>\r\n");
    const std::string tx2 = Coluna(1, "TXT2");
    EXPECT_EQ(tx2.rfind("Formato=tx2\nNumLote=1\nINCLUIR\nID_A03=NFCE" + Chave(1) + "\n", 0), 0u);
    EXPECT_EQ(servidor->NFCe().LotKeys("1"), std::vector<std::string>{Chave(1)});
    EXPECT_NE(fita->Lines->Text().find("   Autorizado o uso da NFCe"), std::string::npos);
    // Authorised, it is not sent again.
    ui->ExpectMessage("Somente é permitido enviar NFCe em Digitação");
    EXPECT_FALSE(nfce->EnviarNFCe(1, fita, Normal(), teNFCE));
    EXPECT_EQ(Pedidos("POST", "/ManagerAPIWeb/nfce/envia"), 1);
    // Contingency needs its reason; CF-e SAT sends nothing here.
    ui->ExpectMessage("Informe o motivo da Contingência");
    EXPECT_FALSE(nfce->EnviarNFCe(2, fita, {9, "Contingencia Offline", " "}, teNFCE));
    EXPECT_FALSE(nfce->EnviarNFCe(2, fita, Normal(), TeCFE));
    EXPECT_EQ(Pedidos("POST", "/ManagerAPIWeb/nfce/envia"), 1);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // The NF-e lots count on their own.
    EXPECT_EQ(nfce->GerarNFCeNumeroLote(teNFCE), 2);
    EXPECT_EQ(nfce->GerarNFCeNumeroLote(TeNFE), 500000);
}

// A receipt typed as an NF-e of the sale goes through the NF-e path with its buyer's fields and is
// authorised (its consult's fields line up with the reader's).
TEST_F(NFCeTest, EmissaoDaNFeDaVendaParaPropriedadeRural) {
    Db().Execute("UPDATE DURNA_PDV.CUPOM SET TIPO_NOTA = 'NFE', NUMERO_DOCUMENTO = 501, SERIE_NFE = '002',"
                 " ID_PROPRIEDADE_RURAL = 73401, INSCRICAO_ESTADUAL = '13.579.246-8' WHERE ID_CUPOM = 2");
    EXPECT_TRUE(nfce->EnviarNFCe(2, fita, Normal(), TeNFE)) << fita->Lines->Text();
    EXPECT_NE(fita->Lines->Text().find("   Autorizado o uso da NFe"), std::string::npos);
    EXPECT_EQ(Coluna(2, "SITUACAO"), "A");
    EXPECT_EQ(Pedidos("POST", "/ManagerAPIWeb/nfe/envia"), 1);
    const std::string tx2 = Coluna(2, "TXT2");
    for (const char* linha :
         {"\nID_A03=NFE", "\nCNPJ_E02=44555666000181\n", "\nIE_E17=135792468\n", "\nXMUN_E11=Rondonopolis\n"})
        EXPECT_NE(tx2.find(linha), std::string::npos) << linha;
}

// An NF-e of a sale starts by clearing the manager window's own progress log; the cashier's tape keeps what
// it held.
TEST_F(NFCeTest, NFeDaVendaLimpaOProgressoDaJanelaNaoAFita) {
    Db().Execute("UPDATE DURNA_PDV.CUPOM SET TIPO_NOTA = 'NFE', NUMERO_DOCUMENTO = 502, SERIE_NFE = '002'"
                 " WHERE ID_CUPOM = 2");
    vcl::TFormRef<TF_eDoc> janela = vcl::MakeForm<TF_eDoc>(dono.get());
    TOperacoesNFCe& operacoes = janela->OperacoesNFCe();
    operacoes.setarParametrosEDocNFCe(1, tcDBE, hostdb::kDemoPDV, oePDV);
    janela->RichProgresso->Lines->Add("Linha de uma operação anterior");
    fita->Lines->Add("Venda 2: 1 item");
    EXPECT_TRUE(operacoes.EnviarNFCe(2, fita, Normal(), TeNFE)) << fita->Lines->Text();
    EXPECT_EQ(janela->RichProgresso->Lines->Count(), 0);
    ASSERT_GT(fita->Lines->Count(), 1);
    EXPECT_EQ(fita->Lines->Get(0), "Venda 2: 1 item");
    EXPECT_NE(fita->Lines->Text().find("Início do Envio da NFe a SEFAZ"), std::string::npos);
}

// The NF-e status asked from a manager window: an expired certificate shows the window's own warning and
// the reply is not read; a sound reply hides it again.
TEST_F(NFCeTest, StatusDaNFeComCertificadoVencidoAvisaNaJanela) {
    vcl::TFormRef<TF_eDoc> janela = vcl::MakeForm<TF_eDoc>(dono.get());
    TOperacoesNFCe& operacoes = janela->OperacoesNFCe();
    operacoes.setarParametrosEDocNFCe(1, tcDBE, hostdb::kDemoPDV, oePDV);
    const std::string vencido = "EXCEPTION|Erro: Certificado vencido em 10/01/2026 as 23:59:59 (A1) - renove";
    const std::string aviso = "Atenção! Certificado vencido em 10/01/2026 as 23:59:";
    for (bool parametros : {false, true}) {
        SCOPED_TRACE(parametros ? "ConsultarStatusNFeParametros" : "ConsultarStatusNFe");
        servidor->Replace("GET", "/ManagerAPIWeb/nfe/status", {.body = vencido});
        if (parametros) {
            EXPECT_EQ(operacoes.ConsultarStatusNFeParametros(), "");
        } else {
            const TStatusNFCe s = operacoes.ConsultarStatusNFe(fita);
            EXPECT_EQ(s.Ambiente, "");
            EXPECT_EQ(s.Modo, 0);
        }
        EXPECT_TRUE(janela->pnlFalhaComunicacao->Visible());
        EXPECT_NE(janela->MemoMensagemFalhaComunicacao->Lines->Text().find(aviso), std::string::npos);
        servidor->Unscript("GET", "/ManagerAPIWeb/nfe/status");
        if (parametros)
            EXPECT_NE(operacoes.ConsultarStatusNFeParametros(), "");
        else
            operacoes.ConsultarStatusNFe(fita);
        EXPECT_FALSE(janela->pnlFalhaComunicacao->Visible());
    }
}

TEST_F(NFCeTest, EmissaoEmContingenciaEIgnorarModo) {
    nfce->SetarModoManagerNFCe("9");
    EXPECT_EQ(servidor->NFCe().Mode(), "10");
    // A receipt registered offline is issued in contingency and stays in processing until resolved.
    EXPECT_TRUE(nfce->EnviarNFCe(2, fita, {9, "Contingencia Offline", "SEFAZ fora do ar"}, teNFCE));
    EXPECT_EQ(Coluna(2, "SITUACAO"), "P");
    EXPECT_EQ(Coluna(2, "TIPO_EMISSAO_NFCE"), "9");
    EXPECT_EQ(Coluna(2, "TXT2").find("ignorarmodo=true"), std::string::npos);
    // An offline key sent again in normal issue tells the server to ignore its mode.
    const std::string chave = Chave(3).substr(0, 34) + "9" + Chave(3).substr(35);
    Db().Execute("UPDATE DURNA_PDV.CUPOM SET CHAVE_ACESSO = :C WHERE ID_CUPOM = 3", {{"C", chave}});
    EXPECT_FALSE(nfce->EnviarNFCe(3, fita, Normal(), teNFCE));
    EXPECT_NE(Coluna(3, "TXT2").find("\nignorarmodo=true\n"), std::string::npos);
    // The server still holds it: it is not typed again.
    EXPECT_EQ(Coluna(3, "SITUACAO"), "P");
}

TEST_F(NFCeTest, ResolucaoAutorizaOuMantemEmProcessamento) {
    nfce->SetarModoManagerNFCe("5");
    EXPECT_TRUE(nfce->EnviarNFCe(1, fita, {5, "FSDA", "Sem internet"}, teNFCE));
    EXPECT_EQ(Coluna(1, "SITUACAO"), "P");
    nfce->SetarModoManagerNFCe("1");
    EXPECT_EQ(nfce->ResolverNFCe(1, Chave(1), fita, teNFCE), "OK");
    EXPECT_EQ(Coluna(1, "SITUACAO"), "A");

    // A stand-by failure keeps the receipt in processing and discards nothing at the server.
    nfce->SetarModoManagerNFCe("5");
    EXPECT_TRUE(nfce->EnviarNFCe(2, fita, {5, "FSDA", "Sem internet"}, teNFCE));
    servidor->Script("POST", "/ManagerAPIWeb/nfce/resolve",
                     {.body = "EXCEPTION|EspdManNFCeStandByException|Manager em stand-by"});
    nfce->ResolverNFCe(2, Chave(2), fita, teNFCE);
    EXPECT_TRUE(nfce->exceptionStandBy);
    EXPECT_EQ(Coluna(2, "SITUACAO"), "P");
    // So does a failing connection.
    servidor->Replace("POST", "/ManagerAPIWeb/nfce/resolve", {.status = 500, .body = "erro interno"});
    nfce->ResolverNFCe(2, Chave(2), fita, teNFCE);
    EXPECT_EQ(Coluna(2, "SITUACAO"), "P");
    EXPECT_EQ(Pedidos("POST", "/ManagerAPIWeb/nfce/descarta"), 0);
    // A key the server lost may be typed and sent again.
    servidor->Replace("POST", "/ManagerAPIWeb/nfce/resolve",
                      {.body = "EXCEPTION|EspdManNFCeHandleNotFoundException|NFCe nao encontrada"});
    nfce->ResolverNFCe(2, Chave(2), fita, teNFCE);
    EXPECT_EQ(Coluna(2, "SITUACAO"), "D");
    // A receipt the server authorised is not resolved.
    EXPECT_EQ(nfce->ResolverNFCe(1, Chave(1), fita, teNFCE), "");
    EXPECT_EQ(fita->Lines->ToVector().back(), "   ----------------------------------------");
}

TEST_F(NFCeTest, RejeicaoDescartaEVoltaADigitacao) {
    servidor->Script(
        "GET", "/ManagerAPIWeb/nfce/consulta",
        {.body = "1|" + Chave(1) + "|225|Rejeicao: Falha no Schema XML|REJEITADA|Nao|||||||\r\n"});
    EXPECT_FALSE(nfce->EnviarNFCe(1, fita, Normal(), teNFCE));
    EXPECT_EQ(Coluna(1, "SITUACAO"), "D");
    EXPECT_EQ(Pedidos("POST", "/ManagerAPIWeb/nfce/descarta"), 1);
}

TEST_F(NFCeTest, AutorizacaoSemDataConsultaEmVezDeUsarHoraLocal) {
    nfce->SetarModoManagerNFCe("5");
    EXPECT_TRUE(nfce->EnviarNFCe(1, fita, {5, "FSDA", "Sem internet"}, teNFCE));
    // The answer carries no date: the server is asked again; without one there the column stays empty.
    TRetornoManager r = situacaoPorTextoManager("9|" + Chave(1) + "|100|Autorizado|AUTORIZADA", 1, "|");
    nfce->setarSituacaoNFCeAutorizada(r);
    EXPECT_EQ(Coluna(1, "SITUACAO"), "A");
    EXPECT_EQ(Coluna(1, "DATA_AUTORIZACAO"), "");
    EXPECT_EQ(Pedidos("GET", "/ManagerAPIWeb/nfce/consulta"), 2);
}

TEST_F(NFCeTest, CancelamentoNaTransacaoDoPontoDeVenda) {
    // Only an authorised receipt.
    ui->ExpectMessage("Somente é permitido cancelar");
    nfce->CancelarNFCe(1, Chave(1), "Cliente desistiu da compra", fita, "CAIXA1", teNFCE);
    ASSERT_TRUE(nfce->EnviarNFCe(1, fita, Normal(), teNFCE));
    ASSERT_TRUE(nfce->EnviarNFCe(2, fita, Normal(), teNFCE));

    // A refusal is a red line and a rollback: nothing of the cancellation stays.
    nfce->CancelarNFCe(1, Chave(1), "curta", fita, "CAIXA1", teNFCE);
    EXPECT_EQ(Coluna(1, "SITUACAO"), "A");
    EXPECT_EQ(Coluna(1, "CANCELAMENTO_MOTIVO"), "");
    EXPECT_EQ(fita->LineAttributes(fita->Lines->Count() - 2).Color, vcl::clRed);

    nfce->CancelarNFCe(1, Chave(1), "Cliente desistiu da compra", fita, "CAIXA1", teNFCE);
    EXPECT_EQ(Coluna(1, "SITUACAO"), "C");
    EXPECT_EQ(Coluna(1, "CANCELAMENTO_USER"), "CAIXA1");
    EXPECT_EQ(Coluna(1, "CANCELAMENTO_PROTOCOLO"), "4" + Chave(1).substr(0, 14));
    EXPECT_EQ(Coluna(1, "SITUACAO_WS_OFFLINE"), "P");
    EXPECT_FALSE(DM_PontoVenda->TransacaoAtivaFD());

    // After the cash closing nothing is stored and the server is not asked.
    Db().Execute("INSERT INTO DURNA_PDV.FECHAMENTO VALUES (2, 1, TO_DATE('17/12/2026', 'DD/MM/YYYY'))");
    ui->ExpectMessage("Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado.");
    EXPECT_THROW(nfce->CancelarNFCe(2, Chave(2), "Cliente desistiu da compra", fita, "CAIXA1", teNFCE),
                 rtl::EAbort);
    EXPECT_EQ(Coluna(2, "SITUACAO"), "A");
    EXPECT_EQ(Pedidos("POST", "/ManagerAPIWeb/nfce/cancela"), 2);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_F(NFCeTest, InutilizacaoImpressaoEmailEXml) {
    const TRetornoManager r =
        nfce->InutilizarNFCe("001", "10", "12", "Numeracao pulada no caixa", true, teNFCE);
    EXPECT_EQ(r.codigoRetorno, "102");
    EXPECT_EQ(servidor->Requests().back().fields.at("Ano"), "26");
    // With MostrarExcecao a rejection raises its text.
    EXPECT_THROW(nfce->InutilizarNFCe("001", "11", "11", "Numeracao pulada no caixa", true, teNFCE),
                 rtl::Exception);

    ASSERT_TRUE(nfce->EnviarNFCe(1, fita, Normal(), teNFCE));
    // Terminal 1 prints at the server's printer "Caixa 1"; terminal 2 has no printer name.
    EXPECT_EQ(nfce->ImprimirNFe_NFCeManagerEdoc("", Chave(1), teNFCE, "R"),
              "OK|Documento enviado para a impressora Caixa 1");
    EXPECT_NE(servidor->Requests().back().fields.at("Impressora"), "");
    EXPECT_EQ(servidor->Requests().back().fields.at("TextoLivre"), "SEGUNDA VIA");
    nfce->setarParametrosEDocNFCe(1, tcDBE, 2, oePDV);
    nfce->ImprimirNFe_NFCeManagerEdoc("", Chave(1), teNFCE, "R");
    EXPECT_EQ(servidor->Requests().back().query.find("Impressora="), std::string::npos);
    Db().Execute("UPDATE DURNA_PDV.PDV SET FORMA_IMPRESSAO = 'P' WHERE SEQUENCIAL_PDV = 2");
    nfce->setarParametrosEDocNFCe(1, tcDBE, 2, oePDV);
    EXPECT_EQ(nfce->ImprimirNFe_NFCeManagerEdoc("", Chave(1), teNFCE, "R"),
              "OK|Enviado ao gerenciador de impressao");
    EXPECT_EQ(servidor->Requests().back().fields.at("Visao"), "TspdNFCe");
    // An NF-e ignores the print form and fetches its PDF.
    std::vector<std::string> abertos;
    nfce->OnAbrirArquivo = [&](const std::string& a, const std::string& v) {
        abertos.push_back(v + " " + a);
    };
    servidor->Script(
        "GET", "/ManagerAPIWeb/nfe/imprime",
        {.body = "http://127.0.0.1:" + std::to_string(servidor->Port()) + "/ManagerAPIWeb/pdf/x.pdf"});
    nfce->ImprimirNFe_NFCeManagerEdoc("", Chave(1), TeNFE, "R");
    ASSERT_EQ(abertos.size(), 1u);
    EXPECT_EQ(abertos[0].rfind("open ", 0), 0u);

    // The e-mail line comes only once the server took it.
    servidor->Script("POST", "/ManagerAPIWeb/nfce/email",
                     {.body = "EXCEPTION|EspdManEmail|Servidor de e-mail fora"});
    fita->Lines->Clear();
    EXPECT_THROW(nfce->EnviarEmailNFCe(1, "cliente@exemplo.com.br", Chave(1), fita, teNFCE), rtl::Exception);
    EXPECT_EQ(fita->Lines->Text().find("E-mail enviado para"), std::string::npos);
    servidor->Unscript("POST", "/ManagerAPIWeb/nfce/email");
    servidor->Unscript("POST", "/ManagerAPIWeb/nfce/email");
    nfce->EnviarEmailNFCe(1, "cliente@exemplo.com.br", Chave(1), fita, teNFCE);
    EXPECT_NE(fita->Lines->Text().find("   E-mail enviado para: cliente@exemplo.com.br"), std::string::npos);

    ui->ExpectMessage("Deseja visualizar o arquivo XML referente ao cupom nº 1?", vcl::mrNo);
    nfce->RecuperarXMLNFCe(Chave(1), fita, 1, teNFCE);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_F(NFCeTest, ReenvioReconciliaComOServidor) {
    // Without a key nothing happens.
    Db().Execute("UPDATE DURNA_PDV.CUPOM SET CHAVE_ACESSO = NULL WHERE ID_CUPOM = 3");
    EXPECT_FALSE(nfce->ReenviarNFCe(3, fita, Normal(), "CAIXA1", teNFCE, 0));
    // The server authorised it while the point of sale kept it in processing.
    servidor->AuthoriseNFCe(Chave(1));
    Db().Execute("UPDATE DURNA_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = 1");
    EXPECT_TRUE(nfce->ReenviarNFCe(1, fita, Normal(), "CAIXA1", teNFCE, 0));
    EXPECT_EQ(Coluna(1, "SITUACAO"), "A");
    // The server cancelled it: cancelled here too, and the answer is false.
    ASSERT_TRUE(nfce->EnviarNFCe(2, fita, Normal(), teNFCE));
    rtl::TStringList campos;
    campos.Add("ChaveNota=" + Chave(2) + "&Justificativa=Cancelada em outro caixa");
    nfce->Manager->Post("/ManagerAPIWeb/nfce/cancela", campos);
    EXPECT_FALSE(nfce->ReenviarNFCe(2, fita, Normal(), "CAIXA1", teNFCE, 0));
    EXPECT_EQ(Coluna(2, "SITUACAO"), "C");
    EXPECT_EQ(Coluna(2, "CANCELAMENTO_MOTIVO"), "Cancelamento da NFCe");
    // A receipt in processing that the server does not know is typed again and sent.
    Db().Execute("UPDATE DURNA_PDV.CUPOM SET SITUACAO = 'P', CHAVE_ACESSO = :C WHERE ID_CUPOM = 3",
                 {{"C", hostdb::ChaveDemoNFCe("12345678000195", 3)}});
    EXPECT_TRUE(nfce->ReenviarNFCe(3, fita, Normal(), "CAIXA1", teNFCE, 0));
    EXPECT_EQ(Coluna(3, "SITUACAO"), "A");
    // Not ignored and voided: not transmitted.
    Db().Execute("UPDATE DURNA_PDV.CUPOM SET SITUACAO = 'I', SITUACAO_CUPOM_IGNORADO = 'N',"
                 " CHAVE_ACESSO = :C WHERE ID_CUPOM = 2",
                 {{"C", hostdb::ChaveDemoNFCe("12345678000195", 8)}});
    EXPECT_FALSE(nfce->ReenviarNFCe(2, fita, Normal(), "CAIXA1", teNFCE, 0));
    EXPECT_EQ(Coluna(2, "SITUACAO"), "B");
}

TEST_F(NFCeTest, TerminaisEDescricaoDosModos) {
    Db().Execute("INSERT INTO DURNA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, ATIVO, MODO_INTEGRACAO)"
                 " VALUES (3, 1, 1, 'ONLINE')");
    Db().Execute("INSERT INTO DURNA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, ATIVO, MODO_INTEGRACAO)"
                 " VALUES (4, 1, 0, 'ONLINE')");
    const std::string motivo(250, 'm');
    nfce->AtualizarTipoEmissaoPDVs("9", tcDBE, 1, motivo, rtl::EncodeDateTime(2026, 12, 17, 9, 30, 0, 0));
    nfce->InserirLogTipoEmissao(3, 9, 5, 1, motivo, "CAIXA3", "OFFLINE", tcDBE);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_PDV.PDV WHERE TIPO_EMISSAO = '9'").AsInteger(0), 3);
    EXPECT_EQ(Value("SELECT TO_CHAR(CONTINGENCIA_DATA, 'DD/MM/YYYY HH24:MI') FROM DURNA_PDV.PDV"
                    " WHERE SEQUENCIAL_PDV = 3")
                  .AsString(),
              "17/12/2026 09:30");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_PDV.PDV_LOG_TIPO_EMISSAO").AsInteger(0), 3);
    EXPECT_EQ(Value("SELECT MOTIVO FROM DURNA_PDV.PDV_LOG_TIPO_EMISSAO WHERE SEQUENCIAL_PDV = 3").AsString(),
              motivo);
    EXPECT_EQ(Value("SELECT MOTIVO FROM DURNA_PDV.PDV_LOG_TIPO_EMISSAO WHERE SEQUENCIAL_PDV = 1").AsString(),
              motivoLogOutroPDV(3, motivo));
    // A zero date clears the terminals' contingency date; the inactive terminal is untouched.
    nfce->AtualizarTipoEmissaoPDVs("1", tcDBE, 1, "", 0);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_PDV.PDV WHERE CONTINGENCIA_DATA IS NOT NULL").AsInteger(0),
              0);
    EXPECT_EQ(Value("SELECT NVL(TIPO_EMISSAO, 'x') FROM DURNA_PDV.PDV WHERE SEQUENCIAL_PDV = 4").AsString(),
              "1");
}

TEST_F(NFCeTest, SenhaECookieNuncaNoLog) {
    ASSERT_TRUE(nfce->EnviarNFCe(1, fita, Normal(), teNFCE));
    nfce->ResolverNFCe(1, Chave(1), fita, teNFCE);
    servidor->Script("POST", "/ManagerAPIWeb/nfce/cancela", {.status = 500, .body = "erro"});
    ui->ExpectMessage("Ocorreu um erro durante o cancelamento");
    EXPECT_THROW(nfce->CancelarNFCe(1, Chave(1), "Cliente desistiu da compra", fita, "X", teNFCE),
                 rtl::EAbort);
    nfce->RegistrarLogNFCe("Gravar", fita, 1);
    for (const std::string& texto : {fita->Lines->Text(), Coluna(1, "LOG_OPERACAO_VENDA"), Coluna(1, "TXT2"),
                                     Coluna(1, "RETORNO_SEFAZ")}) {
        EXPECT_EQ(texto.find(kSenha), std::string::npos);
        EXPECT_EQ(texto.find("ManagerAPIWeb="), std::string::npos);
    }
}

// Byte for byte: the card receipt with a CPF, the one with change and e-mail, in layout 4 and in layout 3.
TEST_F(NFCeTest, TX2ArquivosDeReferencia) {
    // The card sale as an NF-e for a producer's rural property, with the buyer's state registration.
    const char* kVendaRural = "UPDATE DURNA_PDV.CUPOM SET TIPO_NOTA = 'NFE', NUMERO_DOCUMENTO = 501,"
                              " SERIE_NFE = '002', ID_PROPRIEDADE_RURAL = 73401,"
                              " INSCRICAO_ESTADUAL = '13.579.246-8' WHERE ID_CUPOM = 2";
    const struct {
        double id;
        const char* versao;
        const char* arquivo;
        TTipoEnvioNFCe tipo = teNFCE;
        const char* preparo = nullptr;
    } casos[] = {
        {hostdb::kCupomCartao, "4.00", "nfce_cartao.tx2"},
        {hostdb::kCupomTroco, "4.00", "nfce_troco.tx2"},
        {hostdb::kCupomTroco, "3.10", "nfce_troco_310.tx2"},
        {hostdb::kCupomCartao, "4.00", "nfe_cupom_rural.tx2", TeNFE, kVendaRural},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        Db().Execute("UPDATE DURNA_PDV.PARAMETROS SET VERSAO_XML_NFCE = :V, VERSAO_XML = :V",
                     {{"V", c.versao}});
        if (c.preparo)
            Db().Execute(c.preparo);
        Reabrir();
        auto m = vcl::MatchDump(TX2(c.id, c.tipo), EsperadoNFCe(c.arquivo));
        EXPECT_TRUE(m.Ok) << m.Message;
        EXPECT_FALSE(nfce->TX2->Q_TagsNFCe->Active());
    }
}

TEST_F(NFCeTest, TX2ListasCSTBandeirasEImpostos) {
    auto linhas = [&](double id) {
        rtl::TStringList l;
        l.SetText(TX2(id));
        return l.ToVector();
    };
    auto tem = [](const std::vector<std::string>& v, const std::string& linha) {
        return std::find(v.begin(), v.end(), linha) != v.end();
    };
    // CST 060 writes origin and code but no ICMS base; the Simples Nacional 102 only its CSOSN.
    Db().Execute("UPDATE DURNA_PDV.CUPOM_ITEM SET ICMS_CST = '102', II_VALOR = 1.25, IPI_VALOR = 2.00"
                 " WHERE ID_CUPOM = 2 AND SEQUENCIAL_INS = 1");
    std::vector<std::string> v = linhas(2);
    EXPECT_TRUE(tem(v, "CST_N12=60"));
    EXPECT_TRUE(tem(v, "CSOSN_N12A=102"));
    EXPECT_TRUE(tem(v, "VII_W11=1.25"));
    EXPECT_TRUE(tem(v, "VIPI_W12=2.00"));
    EXPECT_TRUE(tem(v, "VNF_W16=41.39"));
    // No IPI group on an NFC-e.
    EXPECT_FALSE(tem(v, "CENQ_O06=999"));
    // Homologation marks only the first item.
    EXPECT_EQ(std::count(v.begin(), v.end(),
                         "XPROD_I04=NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"),
              1);
    // A Simples Nacional company without CST 900 totals no ICMS base.
    Db().Execute("UPDATE DURNA_PDV.EMPRESA SET REGIME_TRIBUTARIO = 1");
    EXPECT_TRUE(tem(linhas(2), "VBC_W03=0.00"));

    const struct {
        const char* operadora;
        const char* bandeira;
    } bandeiras[] = {{"REDE VISA CREDITO", "01"},
                     {"CIELO MASTERCARD", "02"},
                     {"CIELO", "06"},
                     {"HIPERCARD", "07"},
                     {"HIPER", "17"},
                     {"AMERICAN EXPRESS", "03"},
                     {"DESCONHECIDA", "99"}};
    for (const auto& b : bandeiras) {
        Db().Execute("UPDATE DURNA_PDV.CUPOM_RECEBIMENTO SET OPERADORA = :O WHERE ID_CUPOM = 2",
                     {{"O", b.operadora}});
        EXPECT_TRUE(tem(linhas(2), std::string("TBAND_YA06=") + b.bandeira)) << b.operadora;
    }
    // A CNPJ of 14 digits goes as CNPJ; no e-mail when it is blank.
    Db().Execute("UPDATE DURNA_PDV.CUPOM SET CPF = '11222333000181', EMAIL = '  ' WHERE ID_CUPOM = 2");
    v = linhas(2);
    EXPECT_TRUE(tem(v, "CNPJ_E02=11222333000181"));
    EXPECT_TRUE(tem(v, "XNOME_E04=NFC-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"));
    EXPECT_EQ(
        std::count_if(v.begin(), v.end(), [](const std::string& l) { return l.rfind("CPF_E03", 0) == 0; }),
        0);
    EXPECT_EQ(
        std::count_if(v.begin(), v.end(), [](const std::string& l) { return l.rfind("Email", 0) == 0; }), 0);
}

// PIS and COFINS carry base and rate for CST 01 and 02 and for any CST outside 01 to 04 and 06 to 09, the
// value also for 03; 03 adds the quantity and the per-unit value.
TEST_F(NFCeTest, TX2PisCofinsPorCST) {
    const struct {
        const char* cst; // null: none
        bool base, valor, quantidade;
    } casos[] = {{"01", true, true, false},   {"02", true, true, false},     {"03", false, true, true},
                 {"04", false, false, false}, {"05", true, true, false},     {"07", false, false, false},
                 {"49", true, true, false},   {nullptr, false, false, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cst ? c.cst : "none");
        Db().Execute("UPDATE DURNA_PDV.CUPOM_ITEM SET PIS_CST = :C, COFINS_CST = :C WHERE ID_CUPOM = 2",
                     {{"C", c.cst ? rtl::Variant(c.cst) : rtl::Variant()}});
        rtl::TStringList l;
        l.SetText(TX2(2));
        const std::vector<std::string> v = l.ToVector();
        auto itens = [&](const char* nome) {
            return std::count_if(v.begin(), v.end(),
                                 [&](const std::string& x) { return x.rfind(nome, 0) == 0; });
        };
        for (const char* nome : {"VBC_Q07=", "PPIS_Q08=", "VBC_S07=", "PCOFINS_S08="})
            EXPECT_EQ(itens(nome), c.base ? 3 : 0) << nome;
        for (const char* nome : {"VPIS_Q09=", "VCOFINS_S11="})
            EXPECT_EQ(itens(nome), c.valor ? 3 : 0) << nome;
        for (const char* nome : {"QBCPROD_Q10=", "VALIQPROD_Q11=", "QBCPROD_S09=", "VALIQPROD_S10="})
            EXPECT_EQ(itens(nome), c.quantidade ? 3 : 0) << nome;
    }
}

// The items' ICMS relief is summed in the totals and, with an NFC-e layout other than 3.10, in the header
// as well; an item of layout 4 writes its own for a CST of the relief list (020, not 060).
TEST_F(NFCeTest, TX2DesoneracaoNoCabecalhoENosTotais) {
    Db().Execute("UPDATE DURNA_PDV.CUPOM_ITEM SET VALOR_DESONERACAO_BENEFICIO = CASE CODIGO_PRODUTO"
                 " WHEN '7002' THEN 0.25 WHEN '7003' THEN 1.50 ELSE 0 END WHERE ID_CUPOM = 2");
    auto conta = [&](const std::string& linha) {
        rtl::TStringList l;
        l.SetText(TX2(2));
        const std::vector<std::string> v = l.ToVector();
        return std::count(v.begin(), v.end(), linha);
    };
    EXPECT_EQ(conta("VICMSDESON_W04A=1.75"), 2);
    EXPECT_EQ(conta("VICMSDESON_N28A=0.25"), 1);
    EXPECT_EQ(conta("VICMSDESON_N28A=1.50"), 0);
    Db().Execute("UPDATE DURNA_PDV.PARAMETROS SET VERSAO_XML_NFCE = '3.10'");
    Reabrir();
    EXPECT_EQ(conta("VICMSDESON_W04A=1.75"), 1);
}

// The note's total and the discounts' sum are sums of each item's result: an item whose discount is unknown
// (null) has no result and counts in neither, while its goods still count in theirs.
TEST_F(NFCeTest, TX2TotaisSemItemDeDescontoDesconhecido) {
    Db().Execute("UPDATE DURNA_PDV.CUPOM_ITEM SET VALOR_DESCONTO = NULL WHERE ID_CUPOM = 2 AND"
                 " CODIGO_PRODUTO = '7003'");
    rtl::TStringList l;
    l.SetText(TX2(2));
    const std::vector<std::string> v = l.ToVector();
    for (const char* linha : {"VPROD_W07=39.39", "VDESC_W10=0.00", "VOUTRO_W15=0.00", "VNF_W16=29.40"})
        EXPECT_NE(std::find(v.begin(), v.end(), linha), v.end()) << linha;
}

// The items are numbered in item order (their sequence, not the order they were stored in), and in
// homologation only the item with the lowest sequence has its description replaced.
TEST_F(NFCeTest, TX2ItensNumeradosPelaSequencia) {
    Db().Execute("UPDATE DURNA_PDV.CUPOM_ITEM SET SEQUENCIAL_INS = CASE CODIGO_PRODUTO WHEN '7002' THEN 30"
                 " WHEN '7003' THEN 10 ELSE 20 END WHERE ID_CUPOM = 2");
    rtl::TStringList l;
    l.SetText(TX2(2));
    std::vector<std::string> itens;
    for (const std::string& linha : l.ToVector())
        if (linha.rfind("NITEM_H02=", 0) == 0 || linha.rfind("CPROD_I02=", 0) == 0 ||
            linha.rfind("XPROD_I04=", 0) == 0)
            itens.push_back(linha);
    EXPECT_EQ(itens, (std::vector<std::string>{
                         "NITEM_H02=1", "CPROD_I02=7003",
                         "XPROD_I04=NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL",
                         "NITEM_H02=2", "CPROD_I02=7004", "XPROD_I04=Sabao em po 1kg", "NITEM_H02=3",
                         "CPROD_I02=7002", "XPROD_I04=Feijao carioca 1kg"}));
}

// An item of list C writes the ICMS ST modality, base, rate and value, one of CST 201 or 202 also the MVA
// margin and its CSOSN; the receipt's other items write none of them.
TEST_F(NFCeTest, TX2SubstituicaoTributariaDoItem) {
    auto linhas = [&](const std::string& inicio) { return LinhasDoTX2(2, inicio); };
    using Linhas = std::vector<std::string>;
    EXPECT_EQ(linhas("VBCST_N21="), Linhas{});
    Db().Execute("UPDATE DURNA_PDV.CUPOM_ITEM SET ICMS_CST = '010', ICMS_MODALIDADE = 4, ICMS_ALIQUOTA = 18,"
                 " ICMS_ST_BASE_CALCULO = 12, ICMS_ST_VALOR = 0.36, ICMS_ST_MARGEM_LUCRO = 40"
                 " WHERE ID_CUPOM = 2 AND CODIGO_PRODUTO = '7003'");
    EXPECT_EQ(linhas("MODBCST_N18="), Linhas{"MODBCST_N18=4"});
    EXPECT_EQ(linhas("VBCST_N21="), Linhas{"VBCST_N21=12.00"});
    EXPECT_EQ(linhas("PICMSST_N22="), Linhas{"PICMSST_N22=18.00"});
    EXPECT_EQ(linhas("VICMSST_N23="), Linhas{"VICMSST_N23=0.36"});
    EXPECT_EQ(linhas("PMVAST_N19="), Linhas{});
    Db().Execute(
        "UPDATE DURNA_PDV.CUPOM_ITEM SET ICMS_CST = '201' WHERE ID_CUPOM = 2 AND CODIGO_PRODUTO = '7003'");
    EXPECT_EQ(linhas("PMVAST_N19="), Linhas{"PMVAST_N19=40.00"});
    EXPECT_EQ(linhas("CSOSN_N12A="), Linhas{"CSOSN_N12A=201"});
    EXPECT_EQ(linhas("VBCST_N21="), Linhas{"VBCST_N21=12.00"});
    Db().Execute(
        "UPDATE DURNA_PDV.CUPOM_ITEM SET ICMS_CST = '060' WHERE ID_CUPOM = 2 AND CODIGO_PRODUTO = '7003'");
    EXPECT_EQ(linhas("VBCST_N21="), Linhas{});
    EXPECT_EQ(linhas("CSOSN_N12A="), Linhas{});
}

// An item's CEST (without dots, padded to 7), benefit code, discounts and surcharges are written by the
// items that have them, and by no other item.
TEST_F(NFCeTest, TX2CamposPropriosDoItem) {
    auto linhas = [&](const std::string& inicio) { return LinhasDoTX2(2, inicio); };
    using Linhas = std::vector<std::string>;
    const char* campos[] = {"CEST_I05C=", "CBENEF_I05F=", "VDESC_I17=", "VOUTRO_I17A="};
    for (const char* campo : campos)
        EXPECT_EQ(linhas(campo), Linhas{}) << campo;
    Db().ExecuteScript(R"(
UPDATE DURNA_PDV.CUPOM_ITEM SET CODIGO_CEST = '01.003.00' WHERE ID_CUPOM = 2 AND CODIGO_PRODUTO = '7003';
UPDATE DURNA_PDV.CUPOM_ITEM SET CODIGO_BENEFICIO_ICMS = 'SP000001' WHERE ID_CUPOM = 2 AND CODIGO_PRODUTO = '7002';
UPDATE DURNA_PDV.CUPOM_ITEM SET VALOR_DESCONTO = 1, VALOR_DESCONTO_VENDA = 0.5, VALOR_ACRESCIMO = 0.25
  WHERE ID_CUPOM = 2 AND CODIGO_PRODUTO = '7004';
)");
    const Linhas esperadas[] = {
        {"CEST_I05C=0100300"}, {"CBENEF_I05F=SP000001"}, {"VDESC_I17=1.50"}, {"VOUTRO_I17A=0.25"}};
    for (size_t i = 0; i < std::size(campos); ++i)
        EXPECT_EQ(linhas(campos[i]), esperadas[i]) << campos[i];
}

// An item's NCM is sent as "99" when it is 99, else without dots, left-padded with zeros to 8.
TEST_F(NFCeTest, TX2NcmDoItem) {
    const struct {
        const char* ncm;
        const char* enviado;
    } casos[] = {{"99", "99"},
                 {"0713.33.19", "07133319"},
                 {"22021000", "22021000"},
                 {"2202100", "02202100"},
                 {"2202.100", "02202100"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ncm);
        Db().Execute("UPDATE DURNA_PDV.CUPOM_ITEM SET CODIGO_NCM = :N WHERE ID_CUPOM = 2", {{"N", c.ncm}});
        rtl::TStringList l;
        l.SetText(TX2(2));
        const std::vector<std::string> v = l.ToVector();
        EXPECT_EQ(std::count(v.begin(), v.end(), std::string("NCM_I05=") + c.enviado), 3);
    }
}

// An item's CST_N12 is its ICMS code's last two digits for a code of list E (common or not), and none for
// another code.
TEST_F(NFCeTest, TX2CstDoItem) {
    const struct {
        const char* cst;
        const char* enviado; // null: no line
    } casos[] = {{"000", "00"}, {"060", "60"},    {"041", "41"},
                 {"290", "90"}, {"102", nullptr}, {"900", nullptr}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cst);
        Db().Execute("UPDATE DURNA_PDV.CUPOM_ITEM SET ICMS_CST = :C WHERE ID_CUPOM = 2", {{"C", c.cst}});
        rtl::TStringList l;
        l.SetText(TX2(2));
        const std::vector<std::string> v = l.ToVector();
        const auto n = std::count_if(v.begin(), v.end(),
                                     [](const std::string& x) { return x.rfind("CST_N12=", 0) == 0; });
        if (c.enviado)
            EXPECT_EQ(std::count(v.begin(), v.end(), std::string("CST_N12=") + c.enviado), 3);
        else
            EXPECT_EQ(n, 0);
    }
}

// The header's nature of operation is the code, a blank and the name of the nature with the largest summed
// item total (not the largest item), the first text among equal sums, cut at 60 characters; a nature whose
// total is unknown is never the largest.
TEST_F(NFCeTest, TX2NaturezaDeMaiorTotal) {
    struct Item {
        const char* codigo;
        std::string nome;
        rtl::Variant total;
    };
    const std::string longa(58, 'x');
    const struct {
        Item itens[3]; // the items 7002, 7003 and 7004
        std::string natureza;
    } casos[] = {
        {{{"5102", "Venda", 16.90}, {"5405", "Venda ST", 9.99}, {"5405", "Venda ST", 12.50}},
         "NATOP_B04=5405 Venda ST"},
        {{{"5405", "Zeta", 10}, {"5102", "Beta", 10}, {"5102", "Alfa", 10}}, "NATOP_B04=5102 Alfa"},
        {{{"0001", "Aaa", rtl::Variant()}, {"5102", "Venda", 1}, {"5405", "Venda ST", 2}},
         "NATOP_B04=5405 Venda ST"},
        {{{"5102", longa, 1}, {"5102", longa, 1}, {"5405", "Venda ST", 1}},
         "NATOP_B04=5102 " + longa.substr(0, 55)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.natureza);
        const char* produtos[] = {"7002", "7003", "7004"};
        for (int i = 0; i < 3; ++i)
            Db().Execute("UPDATE DURNA_PDV.CUPOM_ITEM SET CODIGO_NATUREZA_OPERACAO = :C,"
                         " DESCRICAO_NATUREZA_OPERACAO = :N, VALOR_TOTAL = :T"
                         " WHERE ID_CUPOM = 2 AND CODIGO_PRODUTO = :P",
                         {{"C", c.itens[i].codigo},
                          {"N", c.itens[i].nome},
                          {"T", c.itens[i].total},
                          {"P", produtos[i]}});
        rtl::TStringList l;
        l.SetText(TX2(2));
        const std::vector<std::string> v = l.ToVector();
        const auto natureza = std::find_if(
            v.begin(), v.end(), [](const std::string& x) { return x.rfind("NATOP_B04=", 0) == 0; });
        ASSERT_NE(natureza, v.end());
        EXPECT_EQ(*natureza, c.natureza);
    }
}

// A sale through an intermediary (the receipt's order category) says so in the header, pays to the
// intermediary's CNPJ and names it in its own part; while the payment gate of NT 2020.006 is closed the
// header's indicator goes again and nothing names an intermediary.
TEST_F(NFCeTest, TX2IntermediadorDaCategoria) {
    Db().ExecuteScript(R"(
INSERT INTO DURNA_PDV.NOTA_TECNICA_VIGENCIA (CODIGO_NOTA, CODIGO_EMPRESA, MODELO_DOCUMENTO, VERSAO, AMBIENTE,
  DATA_VIGENCIA) VALUES ('2020.006', 0, '65', 1.00, 'H', DATE '2021-04-01');
INSERT INTO DURNA_PDV.NOTA_TECNICA_VIGENCIA (CODIGO_NOTA, CODIGO_EMPRESA, MODELO_DOCUMENTO, VERSAO, AMBIENTE,
  DATA_VIGENCIA) VALUES ('2020.006', 0, '65', 1.10, 'H', DATE '2021-06-01');
INSERT INTO DURNA_PDV.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, UTILIZA_INTERMEDIADOR,
  CNPJ_INTERMEDIADOR, IDENTIFICACAO_PERFIL) VALUES (5, 'Marketplace', 1, '99888777000166', 'loja-123');
UPDATE DURNA_PDV.CUPOM SET SEQUENCIAL_CATEGORIA_PEDIDO = 5 WHERE ID_CUPOM = 2;
)");
    auto linhas = [&] {
        rtl::TStringList l;
        l.SetText(TX2(2));
        return l.ToVector();
    };
    auto tem = [](const std::vector<std::string>& v, const std::string& linha) {
        return std::find(v.begin(), v.end(), linha) != v.end();
    };
    std::vector<std::string> v = linhas();
    EXPECT_TRUE(tem(v, "INDINTERMED_B25C=1"));
    EXPECT_TRUE(tem(v, "CNPJ_YA05=99888777000166"));
    const auto yb = std::find(v.begin(), v.end(), "INCLUIRPARTE=YB");
    ASSERT_NE(yb, v.end());
    EXPECT_EQ(std::vector<std::string>(yb, yb + 4),
              (std::vector<std::string>{"INCLUIRPARTE=YB", "CNPJ_YB02=99888777000166",
                                        "IDCADINTTRAN_YB03=loja-123", "SALVARPARTE=YB"}));

    Db().Execute("UPDATE DURNA_PDV.CATEGORIA_PEDIDO SET UTILIZA_INTERMEDIADOR = 0");
    v = linhas();
    EXPECT_TRUE(tem(v, "INDINTERMED_B25C=0"));
    EXPECT_FALSE(tem(v, "INCLUIRPARTE=YB"));

    Db().Execute("UPDATE DURNA_PDV.CATEGORIA_PEDIDO SET UTILIZA_INTERMEDIADOR = 1");
    Db().Execute(
        "UPDATE DURNA_PDV.NOTA_TECNICA_VIGENCIA SET DATA_VIGENCIA = DATE '2099-01-01' WHERE VERSAO = 1");
    v = linhas();
    EXPECT_EQ(std::count_if(v.begin(), v.end(),
                            [](const std::string& l) { return l.rfind("INDINTERMED", 0) == 0; }),
              0);
    EXPECT_FALSE(tem(v, "INCLUIRPARTE=YB"));
    EXPECT_FALSE(tem(v, "CNPJ_YA05=99888777000166"));
}

// A technical note's date for the receipt's company comes before the one for every company (0); the header's
// gate reads the dates of the model code the receipt keeps, the payments' those of its EFD model (65 when
// it has none).
TEST_F(NFCeTest, TX2VigenciasPorEmpresaEModelo) {
    Db().ExecuteScript(R"(
INSERT INTO DURNA_PDV.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, UTILIZA_INTERMEDIADOR,
  CNPJ_INTERMEDIADOR, IDENTIFICACAO_PERFIL) VALUES (5, 'Marketplace', 1, '99888777000166', 'loja-123');
INSERT INTO DURNA_PDV.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO) VALUES (59, '59', 'CF-e');
UPDATE DURNA_PDV.CUPOM SET SEQUENCIAL_CATEGORIA_PEDIDO = 5 WHERE ID_CUPOM = 2;
)");
    // Company, model, version and date of NT 2020.006 in homologation.
    const std::vector<std::string> todas = {"0, '65', 1.00, DATE '2021-04-01'",
                                            "0, '65', 1.10, DATE '2021-06-01'"};
    auto com = [&](const std::string& vigencia) {
        std::vector<std::string> v = todas;
        v.push_back(vigencia);
        return v;
    };
    const struct {
        const char* caso;
        std::vector<std::string> vigencias;
        const char* modeloCupom;
        const char* modeloEFD; // null: none
        bool indicador, parteYB, cnpjIntermediador;
    } casos[] = {
        {"every company's dates", todas, "65", nullptr, true, true, true},
        {"the company's own date first", com("1, '65', 1.10, DATE '2099-01-01'"), "65", nullptr, false, false,
         false},
        {"the payments by the EFD model", com("0, '59', 1.00, DATE '2021-04-01'"), "65", "59", true, true,
         false},
        {"the header by the receipt's code", todas, "59", nullptr, false, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Db().Execute("DELETE FROM DURNA_PDV.NOTA_TECNICA_VIGENCIA");
        for (const std::string& vigencia : c.vigencias)
            Db().Execute(
                "INSERT INTO DURNA_PDV.NOTA_TECNICA_VIGENCIA (CODIGO_EMPRESA, MODELO_DOCUMENTO, VERSAO,"
                " DATA_VIGENCIA, CODIGO_NOTA, AMBIENTE) VALUES (" +
                vigencia + ", '2020.006', 'H')");
        Db().Execute(
            "UPDATE DURNA_PDV.CUPOM SET CODIGO_MODELO_DOCUMENTO = :M, ID_MODELO_DOCUMENTO_EFD ="
            " (SELECT MAX(ID_MODELO_DOCUMENTO_EFD) FROM DURNA_PDV.MODELO_DOCUMENTO_EFD WHERE CODIGO = :E)"
            " WHERE ID_CUPOM = 2",
            {{"M", c.modeloCupom}, {"E", c.modeloEFD ? rtl::Variant(c.modeloEFD) : rtl::Variant()}});
        rtl::TStringList l;
        l.SetText(TX2(2));
        const std::vector<std::string> v = l.ToVector();
        auto tem = [&](const std::string& linha) { return std::find(v.begin(), v.end(), linha) != v.end(); };
        EXPECT_EQ(tem("INDINTERMED_B25C=1"), c.indicador);
        EXPECT_EQ(tem("INCLUIRPARTE=YB"), c.parteYB);
        EXPECT_EQ(tem("CNPJ_YA05=99888777000166"), c.cnpjIntermediador);
    }
}

} // namespace

namespace {

// An identified consumer who is a customer: the customer's name and address (its city through the postal
// code), the SUFRAMA registration; a foreign customer's document goes neither as CPF nor as CNPJ.
TEST_F(NFCeTest, TX2ConsumidorDoCliente) {
    Db().ExecuteScript(R"(
        INSERT INTO DURNA_FIN.CIDADE (ID_CIDADE, NOME, UF, CODIGO_IBGE) VALUES (68001, 'SAO JOSE DO RIO PRETO', 'SP', 3549805);
        INSERT INTO DURNA_FIN.CEP (CEP, LOGRADOURO, ID_CIDADE) VALUES ('15099-999', 'Rua das Flores', 68001);
        INSERT INTO DURNA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, TIPO_PESSOA, UF, CIDADE, ENDERECO, BAIRRO,
            CEP, FONE, SUFRAMA) VALUES (68002, 'Maria da Silva Souza', 'F', 'SP', 'Outra', ' Rua das Flores ',
            'Centro', '15099-999', '(17) 3222-1234', '123456789');
        UPDATE DURNA_PDV.CUPOM SET CODIGO_CLIENTE = 68002 WHERE ID_CUPOM = 2;
    )");
    auto linhas = [&] {
        rtl::TStringList l;
        l.SetText(TX2(hostdb::kCupomCartao));
        return l.ToVector();
    };
    std::vector<std::string> v = linhas();
    for (const char* linha :
         {"CPF_E03=12345678909", "XLGR_E06=Rua das Flores", "NRO_E07=S/N", "XBAIRRO_E09=Centro",
          "CMUN_E10=3549805", "XMUN_E11=Sao Jose Do Rio Preto", "UF_E12=SP", "CEP_E13=15099999",
          "CPAIS_E14=1058", "XPAIS_E15=BRASIL", "FONE_E16=01732221234", "ISUF_E18=123456789"})
        EXPECT_NE(std::find(v.begin(), v.end(), linha), v.end()) << linha;
    // In homologation the name is the environment's notice; an NFC-e writes no state registration.
    EXPECT_NE(std::find(v.begin(), v.end(),
                        "XNOME_E04=NFC-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"),
              v.end());
    auto comeca = [](const std::vector<std::string>& v, const std::string& nome) {
        return std::count_if(v.begin(), v.end(), [&](const std::string& l) { return l.rfind(nome, 0) == 0; });
    };
    EXPECT_EQ(comeca(v, "IE_E17="), 0);
    Db().Execute("UPDATE DURNA_FIN.CLIENTE SET UF = 'EX' WHERE CODIGO_CLIENTE = 68002");
    v = linhas();
    EXPECT_EQ(comeca(v, "CPF_E03="), 0);
    EXPECT_EQ(comeca(v, "CNPJ_E02="), 0);
    // An anonymous consumer has no address, customer or not.
    Db().Execute("UPDATE DURNA_PDV.CUPOM SET CPF = '00000000000' WHERE ID_CUPOM = 2");
    v = linhas();
    EXPECT_EQ(comeca(v, "XLGR_E06="), 0);
    EXPECT_EQ(comeca(v, "ISUF_E18="), 0);
}

// A receipt sold to a producer's rural property: the buyer's address and phone are the property's, its
// CNPJ the buyer's document (only when the receipt names a document at all). An NF-e of the sale names the
// receipt's own state registration, else the customer's, and none when it has no digits.
TEST_F(NFCeTest, TX2PropriedadeRuralEInscricaoDoCupom) {
    Db().ExecuteScript(R"(
        INSERT INTO DURNA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, TIPO_PESSOA, UF, CIDADE, ENDERECO, BAIRRO,
            CEP, FONE, INSCRICAO_ESTADUAL) VALUES (68003, 'Joao Produtor', 'J', 'SP', 'Campinas', 'Rua Dois',
            'Centro', '13010-000', '(19) 3000-0000', '111.222.333.444');
        UPDATE DURNA_PDV.CUPOM SET CODIGO_CLIENTE = 68003, ID_PROPRIEDADE_RURAL = 73401, TIPO_NOTA = 'NFE',
            NUMERO_DOCUMENTO = 501, SERIE_NFE = '002' WHERE ID_CUPOM = 2;
    )");
    auto linhas = [&](TTipoEnvioNFCe tipo) {
        rtl::TStringList l;
        l.SetText(TX2(hostdb::kCupomCartao, tipo));
        return l.ToVector();
    };
    auto valor = [](const std::vector<std::string>& v,
                    const std::string& nome) -> std::optional<std::string> {
        for (const auto& l : v)
            if (l.rfind(nome + "=", 0) == 0)
                return l.substr(nome.size() + 1);
        return std::nullopt;
    };
    std::vector<std::string> v = linhas(TeNFE);
    const std::pair<const char*, const char*> propriedade[] = {{"CNPJ_E02", "44555666000181"},
                                                               {"XLGR_E06", "Rodovia MT-130, km 12"},
                                                               {"NRO_E07", "S/N"},
                                                               {"XBAIRRO_E09", "Zona Rural"},
                                                               {"CMUN_E10", "5107602"},
                                                               {"XMUN_E11", "Rondonopolis"},
                                                               {"UF_E12", "MT"},
                                                               {"CEP_E13", "78700973"},
                                                               {"FONE_E16", "06634215500"},
                                                               {"IE_E17", "111222333444"},
                                                               {"INDIEDEST_E16A", "1"}};
    for (const auto& [nome, esperado] : propriedade)
        EXPECT_EQ(valor(v, nome), std::optional<std::string>(esperado)) << nome;
    EXPECT_EQ(valor(v, "CPF_E03"), std::nullopt);

    const struct {
        const char* cupom;   // the receipt's state registration
        const char* cliente; // the customer's
        const char* ie;      // IE_E17, empty for none
        const char* indicador;
    } casos[] = {{"13.579.246-8", "111.222.333.444", "135792468", "1"},
                 {nullptr, "111.222.333.444", "111222333444", "1"},
                 {"ISENTO", "ISENTO", "", "2"},
                 {"ISENTO", "555.666", "555666", "1"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cliente);
        Db().Execute("UPDATE DURNA_PDV.CUPOM SET INSCRICAO_ESTADUAL = :I WHERE ID_CUPOM = 2",
                     {{"I", c.cupom ? rtl::Variant(c.cupom) : rtl::Variant()}});
        Db().Execute("UPDATE DURNA_FIN.CLIENTE SET INSCRICAO_ESTADUAL = :I WHERE CODIGO_CLIENTE = 68003",
                     {{"I", c.cliente}});
        v = linhas(TeNFE);
        EXPECT_EQ(valor(v, "IE_E17"), *c.ie ? std::optional<std::string>(c.ie) : std::nullopt);
        EXPECT_EQ(valor(v, "INDIEDEST_E16A"), std::optional<std::string>(c.indicador));
    }
    // An NFC-e names no state registration; the property's CNPJ still stands for the buyer.
    v = linhas(teNFCE);
    EXPECT_EQ(valor(v, "IE_E17"), std::nullopt);
    EXPECT_EQ(valor(v, "CNPJ_E02"), std::optional<std::string>("44555666000181"));
    // Without a document on the receipt the property's CNPJ is not sent; an anonymous buyer has no address.
    Db().Execute("UPDATE DURNA_PDV.CUPOM SET CPF = NULL WHERE ID_CUPOM = 2");
    EXPECT_EQ(valor(linhas(TeNFE), "CNPJ_E02"), std::nullopt);
    Db().Execute("UPDATE DURNA_PDV.CUPOM SET CPF = '00000000000' WHERE ID_CUPOM = 2");
    EXPECT_EQ(valor(linhas(TeNFE), "XLGR_E06"), std::nullopt);
    // A property without a CNPJ leaves the buyer's own document.
    Db().Execute("UPDATE DURNA_PDV.PROPRIEDADE_RURAL SET CNPJ = NULL");
    Db().Execute("UPDATE DURNA_PDV.CUPOM SET CPF = '12345678909' WHERE ID_CUPOM = 2");
    v = linhas(TeNFE);
    EXPECT_EQ(valor(v, "CPF_E03"), std::optional<std::string>("12345678909"));
    EXPECT_EQ(valor(v, "CNPJ_E02"), std::nullopt);
    EXPECT_EQ(valor(v, "XLGR_E06"), std::optional<std::string>("Rodovia MT-130, km 12"));
}

// A TEF payment counts only as a confirmed card sale; it pays the CNPJ of its operator's entity, else of
// the entity of an operator of the sale's network named like the card administrator, else the CNPJ of the
// TEF reply; the brand comes from the operator's description. The in-process manager also names, from NT
// 2023.004 on, the operator's entity and state and the company that received the payment.
TEST_F(NFCeTest, TX2OperadoraDoTef) {
    Db().ExecuteScript(R"(
        INSERT INTO DURNA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ, UF)
            VALUES (68010, 68010, 'Cielo SA', '01.027.058/0001-91', 'SP');
        INSERT INTO DURNA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ, UF)
            VALUES (68011, 68011, 'Rede SA', '01.425.787/0001-04', 'RJ');
        INSERT INTO DURNA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ, UF)
            VALUES (68012, 68012, 'Rede Card SA', '33.444.555/0001-66', 'RJ');
        INSERT INTO DURNA_PDV.OPERADORA_CARTAO (ID_OPERADORA_CARTAO, DESCRICAO, REDE, ID_ENTIDADE)
            VALUES (68010, 'CIELO ELO', 'CIELO', 68010);
        INSERT INTO DURNA_PDV.OPERADORA_CARTAO (ID_OPERADORA_CARTAO, DESCRICAO, REDE, ID_ENTIDADE)
            VALUES (68011, 'REDE VISA', 'REDE', 68011);
        INSERT INTO DURNA_PDV.OPERADORA_CARTAO (ID_OPERADORA_CARTAO, DESCRICAO, REDE, ID_ENTIDADE)
            VALUES (68012, 'REDE CARD', 'REDE', 68012);
        INSERT INTO DURNA_PDV.NOTA_TECNICA_VIGENCIA (CODIGO_NOTA, CODIGO_EMPRESA, MODELO_DOCUMENTO, VERSAO,
            AMBIENTE, DATA_VIGENCIA) VALUES ('2023.004', 0, '65', 1.11, 'H', DATE '2025-01-01');
    )");
    auto* nativo = rtl::NewOwned<TTX2NFCe>(dono.get(), true);
    auto linhas = [&](bool emProcesso) {
        rtl::TStringList l;
        if (emProcesso) {
            TNFCe n;
            n.id_NFCe = hostdb::kCupomCartao;
            n.NFCe = &l;
            n.TipoEnvio = teNFCE;
            nativo->gerarTX2NFCe(n, *nfce->Q_Parametros_NFCe_DBE, "Homologacao", [](const std::string&) {});
        } else {
            l.SetText(TX2(hostdb::kCupomCartao));
        }
        return l.ToVector();
    };
    auto tem = [](const std::vector<std::string>& v, const std::string& linha) {
        return std::find(v.begin(), v.end(), linha) != v.end();
    };
    auto comeca = [](const std::vector<std::string>& v, const std::string& nome) {
        return std::count_if(v.begin(), v.end(), [&](const std::string& l) { return l.rfind(nome, 0) == 0; });
    };
    const struct {
        const char* operadora; // the payment's operator, none when empty
        const char* administradora;
        const char* cnpj;
        const char* bandeira;
    } casos[] = {{"68010", "REDE", "01027058000191", "06"},
                 {"", "CARD", "33444555000166", "01"},
                 {"", "DESCONHECIDA", "01425787000104", "01"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cnpj);
        Db().Execute(
            "UPDATE DURNA_PDV.CUPOM_RECEBIMENTO SET ID_OPERADORA_CARTAO = :O, ADMINISTRADORA = :A"
            " WHERE ID_CUPOM = 2",
            {{"O", *c.operadora ? Variant(std::stoi(c.operadora)) : Variant()}, {"A", c.administradora}});
        const std::vector<std::string> v = linhas(false);
        EXPECT_TRUE(tem(v, std::string("CNPJ_YA05=") + c.cnpj));
        EXPECT_TRUE(tem(v, std::string("TBAND_YA06=") + c.bandeira));
        EXPECT_EQ(comeca(v, "CNPJPAG_YA03C="), 0);
    }
    Db().Execute("UPDATE DURNA_PDV.CUPOM_RECEBIMENTO SET ID_OPERADORA_CARTAO = 68010 WHERE ID_CUPOM = 2");
    std::vector<std::string> v = linhas(true);
    EXPECT_TRUE(tem(v, "CNPJPAG_YA03C=01027058000191"));
    EXPECT_TRUE(tem(v, "UFPAG_YA03D=SP"));
    const std::string cgc =
        Value(
            "SELECT LPAD(DURNA_PDV.SO_NUMERO(CGC), 14, '0') FROM DURNA_PDV.EMPRESA WHERE CODIGO_EMPRESA = 1")
            .AsString();
    EXPECT_TRUE(tem(v, "CNPJRECEB_YA07A=" + cgc));
    // A card sale the TEF cancelled is no payment of the receipt.
    Db().Execute(
        "INSERT INTO DURNA_PDV.CUPOM_RECEBIMENTO_TEF (ID_CUPOM_RECEBIMENTO_TEF, ID_CUPOM_RECEBIMENTO,"
        " TIPO_OPERACAO, REDE) SELECT 68010, ID_CUPOM_RECEBIMENTO, 'CNC', 'REDE'"
        " FROM DURNA_PDV.CUPOM_RECEBIMENTO WHERE ID_CUPOM = 2");
    EXPECT_EQ(comeca(linhas(false), "INCLUIRPARTE=YA"), 0);
}

// The in-process manager's receipt carries the tax reform's groups from the day the reform applies, with
// the note's total including IBS and CBS; a government body's purchase adds its header fields and its own
// item group. The server manager's receipt never carries them.
TEST_F(NFCeTest, TX2ReformaTributariaDoGerenciadorNativo) {
    auto* nativo = rtl::NewOwned<TTX2NFCe>(dono.get(), true);
    auto linhas = [&] {
        rtl::TStringList lista;
        TNFCe n;
        n.id_NFCe = hostdb::kCupomTroco;
        n.NFCe = &lista;
        n.TipoEnvio = teNFCE;
        nativo->gerarTX2NFCe(n, *nfce->Q_Parametros_NFCe_DBE, "Homologacao", [](const std::string&) {});
        return lista.ToVector();
    };
    auto tem = [](const std::vector<std::string>& v, const std::string& linha) {
        return std::find(v.begin(), v.end(), linha) != v.end();
    };
    auto comeca = [](const std::vector<std::string>& v, const std::string& nome) {
        return std::count_if(v.begin(), v.end(), [&](const std::string& l) { return l.rfind(nome, 0) == 0; });
    };
    Db().Execute("DELETE FROM DURNA_FIS.REFORMA_TRIBUTARIA_VIGENCIA");
    Db().Execute("UPDATE DURNA_PDV.CUPOM_ITEM SET CST_IBS_CBS = '000', ID_CCLASSTRIB = 1,"
                 " BASE_CALCULO_IBS_CBS = 12.50, ALIQUOTA_IBS_UF = 0.1, VALOR_IBS_UF = 0.01,"
                 " VALOR_IBS_MUN = 0.02, VALOR_IBS = 0.03, ALIQUOTA_CBS = 0.9, VALOR_CBS = 0.11,"
                 " ALIQUOTA_CBS_GOV = 0.5, VALOR_CBS_GOV = 0.06 WHERE ID_CUPOM = 3 AND SEQUENCIAL_INS = 2");
    std::vector<std::string> v = linhas();
    EXPECT_EQ(comeca(v, "CST_UB13="), 0);
    EXPECT_EQ(comeca(v, "VIBS_W47="), 0);
    EXPECT_TRUE(tem(v, "VNFTOT_W60=22.63"));

    Db().Execute(
        "INSERT INTO DURNA_FIS.REFORMA_TRIBUTARIA_VIGENCIA (DATA_INICIO) VALUES (DATE '2026-01-01')");
    v = linhas();
    for (const char* linha :
         {"CST_UB13=000", "CCLASSTRIB_UB14=000001", "VBC_UB16=12.50", "PIBSUF_UB18=0.1000",
          "VIBSUF_UB35=0.01", "VIBSMUN_UB54=0.02", "PCBS_UB56=0.9000", "VCBS_UB67=0.11", "CSTREG_UB69=000",
          "CCLASSTRIBREG_UB70=000001", "VTRIBREGCBS_UB72D=0.11", "VITEM_VB01=12.64", "VBCIBSCBS=12.50",
          "VIBSUF_W41=0.01", "VIBSMUN_W46=0.02", "VIBS_W47=0.03", "VCBS_W56=0.11", "VNFTOT_W60=22.63"})
        EXPECT_TRUE(tem(v, linha)) << linha;
    // The item without a reform classification writes its values but no situation.
    EXPECT_EQ(comeca(v, "CST_UB13="), 1);
    EXPECT_EQ(comeca(v, "VITEM_VB01="), 2);
    EXPECT_EQ(comeca(v, "TPENTEGOV_B32="), 0);
    EXPECT_EQ(comeca(v, "PALIQCBS_UB82F="), 0);

    Db().Execute("INSERT INTO DURNA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, TPENTEGOV, REDUTOR_TPENTE,"
                 " TIPO_OPER_TPENTE) VALUES (68001, 'Prefeitura Municipal', 3, 10, 1)");
    Db().Execute("UPDATE DURNA_PDV.CUPOM SET CODIGO_CLIENTE = 68001 WHERE ID_CUPOM = 3");
    v = linhas();
    for (const char* linha : {"TPENTEGOV_B32=3", "PREDUTOR_B33=10.0000", "TPOPERGOV_B34=1",
                              "PALIQCBS_UB82F=0.5000", "VTRIBCBS_UB82G=0.06"})
        EXPECT_TRUE(tem(v, linha)) << linha;

    rtl::TStringList servidor;
    servidor.SetText(TX2(hostdb::kCupomTroco));
    const std::vector<std::string> s = servidor.ToVector();
    for (const char* nome : {"CST_UB13=", "VNFTOT_W60=", "TPENTEGOV_B32=", "VITEM_VB01="})
        EXPECT_EQ(comeca(s, nome), 0) << nome;
}

TEST_F(NFCeTest, FuncoesDoPontoDeVenda) {
    EXPECT_EQ(Value("SELECT DURNA_PDV.FORMAT_VALOR_NFCE(2.345, 2) FROM DUAL").AsString(), "2.35");
    EXPECT_EQ(Value("SELECT DURNA_PDV.FORMAT_VALOR_NFCE(-1.005, 2) FROM DUAL").AsString(), "-1.01");
    EXPECT_EQ(Value("SELECT DURNA_PDV.FORMAT_VALOR_NFCE(0.1, 4) FROM DUAL").AsString(), "0.1000");
    EXPECT_EQ(Value("SELECT DURNA_PDV.FORMAT_DATE_NFCE(TO_DATE('02/12/2026 12:30', 'DD/MM/YYYY HH24:MI'))"
                    " FROM DUAL")
                  .AsString(),
              "2026-12-02T12:30:00-03:00");
    EXPECT_EQ(Value("SELECT DURNA_PDV.DESCRICAO_SITUACAO('P') FROM DUAL").AsString(), "Processamento");
    EXPECT_EQ(Value("SELECT DURNA_PDV.SO_NUMERO('12.345-6') FROM DUAL").AsString(), "123456");
    EXPECT_EQ(Value("SELECT DURNA_PDV.RETORNA_FORMA_PGTO_NFCE(1) FROM DUAL").AsInteger(9), 0);
    EXPECT_EQ(nfce->fDataServidor(), rtl::EncodeDateTime(2026, 12, 17, 10, 0, 0, 0));
    EXPECT_EQ(nfce->descricaoSituacaoNFCe("A"), "Autorizada");
    vcl::TComboBox combo(nullptr);
    combo.Items->Add("Já estava");
    Db().Execute("UPDATE DURNA_PDV.PARAMETROS SET EDOC_MOTIVOS_CONTINGENCIA = 'SEFAZ fora;; Sem internet ;'");
    Reabrir();
    nfce->CarregarMotivosContingenciaNFCe(combo);
    EXPECT_EQ(combo.Items->ToVector(), (std::vector<std::string>{"Já estava", "SEFAZ fora", "Sem internet"}));
    EXPECT_EQ(combo.ItemIndex(), -1);
}

} // namespace
