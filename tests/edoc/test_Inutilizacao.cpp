// The number voidings: the checks of a range, the replies accepted and what they give back as tables; NF-e,
// NFS-e and CT-e ranges voided through the document-manager stand-in and through the in-process manager,
// each kept with its company and protocol, and what a refusal leaves (nothing).
#include <gtest/gtest.h>

#include "edoc/aux/InutilizacaoRegras.h"
#include "edoc/aux/U_Inutilizacao_CTe.h"
#include "edoc/aux/U_Inutilizacao_eDoc.h"
#include "frame/U_DURNA.h"
#include "tests/edoc/EdocJanelaFixture.h"

using namespace vcl;
using rtl::Variant;

namespace {

// Builds a range for the rule checks. The bounds are Variants so that a row can leave one null;
// the issuer defaults to null and not required, so rows about other rules can omit both.
TFaixaInutilizacao Faixa(Variant inicial, Variant final_, Variant serie, Variant motivo,
                         Variant emitente = {}, bool exige = false) {
    return {.numeroInicial = inicial,
            .numeroFinal = final_,
            .serie = serie,
            .motivo = motivo,
            .emitente = emitente,
            .exigeEmitente = exige};
}

// Each failing row breaks a single rule and keeps the other fields valid, so the text that comes
// back names the check that fired.
TEST(InutilizacaoRegras, ChecksOfTheRangeInOrder) {
    // The reason sits exactly on the limit: these 15 characters pass, while "Motivo de test", with
    // 14, gives kMotivo. The assertion stops the test if an edit to the literal moves it off that
    // edge.
    const std::string motivo15 = "Motivo de teste";
    ASSERT_EQ(rtl::Length(motivo15), 15);
    const Variant n;
    const struct {
        TFaixaInutilizacao faixa;
        const char* texto;
        // Compared only when a text is expected; in the two passing rows, whose text is empty,
        // mtError merely fills the field.
        TMsgDlgType tipo;
    } casos[] = {
        {Faixa(n, 9, "1", motivo15), TextosInutilizacao::kFaixaInicial, mtError},
        {Faixa(1, n, "1", motivo15), TextosInutilizacao::kFaixaFinal, mtError},
        {Faixa(1, 2, " ", motivo15), TextosInutilizacao::kSerie, mtError},
        {Faixa(1, 2, "1", motivo15, n, true), TextosInutilizacao::kEmitente, mtError},
        {Faixa(10, 9, "1", motivo15), TextosInutilizacao::kInicialMaior, mtWarning},
        {Faixa(1, 2, "1", "Motivo de test"), TextosInutilizacao::kMotivo, mtError},
        {Faixa(1, 2, "1", motivo15), "", mtError},
        {Faixa(9, 9, "1", "Numeração pulada", 5, true), "", mtError},
    };
    // The last row covers the valid edges: equal bounds (9 to 9) make a range of one number, and a
    // required issuer passes once it is given.
    for (const auto& c : casos) {
        const TFalhaInutilizacao f = verificarFaixa(c.faixa);
        EXPECT_EQ(f.texto, c.texto);
        if (!f.texto.empty()) {
            EXPECT_EQ(f.tipo, c.tipo) << c.texto;
        }
    }
}

// Acceptance and error text are checked separately on the same reply. The accepted rows have both
// 102 and "homologado"; 101 with "homologado" fails, as does 102 without it, and a lower-case
// "exception" in front does not prevent acceptance.
TEST(InutilizacaoRegras, RepliesAcceptedAndRead) {
    const struct {
        const char* retorno;
        bool aceito;
        const char* erro;
    } casos[] = {
        {"241260000001|102|Inutilizacao de numero homologado, Faixa 1 a 2", true,
         "241260000001|102|Inutilizacao de numero homologado, Faixa 1 a 2"},
        {"241260000001|102|Rejeicao: duplicidade, de, faixa", false, " faixa"},
        {"0|102|rejeicao ja inutilizada", false, "0|102|rejeicao ja inutilizada"},
        {"EXCEPTION|102|x,y,z", false, "z"},
        {"exception|102|homologado", true, "exception|102|homologado"},
        {"241260000001|101|homologado, a, b", false, " b"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(retornoInutilizacaoAceito(c.retorno), c.aceito) << c.retorno;
        // With two commas the error is what follows the second, its leading space kept:
        // "homologado, a, b" gives " b". With one comma or none the whole reply comes back.
        EXPECT_EQ(erroInutilizacao(c.retorno), c.erro) << c.retorno;
    }
    // The outer spaces must not reach the protocol, and the text is the part after the comma,
    // trimmed: "Faixa 5 a 7".
    const TRetornoInutilizacaoManager nfe =
        lerRespostaInutilizacao("  241260000001|102|Inutilizacao homologada;, Faixa 5 a 7 ", false);
    EXPECT_EQ(nfe.protocolo, "241260000001");
    EXPECT_EQ(nfe.texto, "Faixa 5 a 7");
    // With the flag true and no comma in the reply, the text is the whole third field.
    const TRetornoInutilizacaoManager cte =
        lerRespostaInutilizacao("357260000002|102|Inutilizacao homologada", true);
    EXPECT_EQ(cte.protocolo, "357260000002");
    EXPECT_EQ(cte.texto, "Inutilizacao homologada");
}

// The in-process manager as the voiding window sees it: the answers queued, the calls kept.
class NativoFalso : public IGerenciadorInutilizacao {
public:
    // Must hold one answer for each expected call, in call order, because front() on an empty
    // vector is undefined.
    std::vector<TRetornoManager> respostas;
    // One entry per call, with the arguments in the order of the signature, so a test picks them
    // by index.
    std::vector<std::vector<std::string>> chamadas;
    TRetornoManager InutilizarNFe(const std::string& a, const std::string& c, const std::string& m,
                                  const std::string& s, const std::string& i, const std::string& f,
                                  const std::string& j) override {
        chamadas.push_back({a, c, m, s, i, f, j});
        // Copied before the erase, which would leave a reference to the front element invalid.
        TRetornoManager r = respostas.front();
        respostas.erase(respostas.begin());
        return r;
    }
};

class InutilizacaoTest : public EdocJanelaFixture {
protected:
    // The NF-e (0) or NFS-e (1) window; `work` types and presses while it shows.
    void Inutiliza(double tipo, IGerenciadorInutilizacao* nativo,
                   const std::function<void(TF_Inutilizacao_eDoc&)>& work) {
        TFormRef<TF_Inutilizacao_eDoc> janela(NewForm<TF_Inutilizacao_eDoc>(Application, nativo));
        // A static call, so the kind is not tied to this window object; it is set on each run
        // before the window shows, and a kind left by an earlier run cannot carry over.
        TF_Inutilizacao_eDoc::setarTipoInutilizacao(tipo);
        // Registered before ShowModal because the handler runs while that call is blocking.
        // Setting ModalResult at the end closes the window, and a form of another class makes the
        // cast throw.
        ui->ExpectModal("F_Inutilizacao_eDoc", [&](TCustomForm& f) {
            work(dynamic_cast<TF_Inutilizacao_eDoc&>(f));
            f.ModalResult = mrCancel;
        });
        janela->ShowModal();
    }
    // A template because the NF-e and CT-e windows share these field names but are different
    // classes. It only types; saving is left to the caller's click on B_Grava.
    template <class F>
    static void Digita(F& f, const char* serie, const char* inicial, const char* final_, const char* motivo) {
        Input::Type(*f.edtSerie, serie);
        Input::Type(*f.edtFaixaInicial, inicial);
        Input::Type(*f.edtFaixaFinal, final_);
        Input::Type(*f.edtMotivo, motivo);
    }
    // Reads the table itself rather than the window's query, so it shows what was really stored.
    // Each row becomes one text joined by semicolons, in the order of the first column.
    std::vector<std::string> Inutilizacoes(const char* tabela) {
        std::vector<std::string> linhas;
        auto q = Db().Prepare(std::string("SELECT * FROM ") + tabela + " ORDER BY 1");
        while (q->Step()) {
            std::string l;
            // Column 0 is skipped, and so are the creation columns, which the expected texts do
            // not include. No separator is written while the text is still empty, so empty leading
            // columns leave no mark.
            for (int i = 1; i < q->ColumnCount(); ++i)
                if (q->Column(i).name != "DATA_CRIACAO" && q->Column(i).name != "USUARIO_CRIACAO")
                    l += (l.empty() ? "" : ";") + q->Value(i).AsString();
            linhas.push_back(l);
        }
        return linhas;
    }
};

// Through the server: the operation chosen after the row was started is the one stored, with the
// company and the protocol; an overlapping range is refused and leaves nothing; a range that fails its
// checks sends nothing.
TEST_F(InutilizacaoTest, NFeRangesThroughTheServer) {
    UsaServidor();
    Inutiliza(0, nullptr, [&](TF_Inutilizacao_eDoc& f) {
        // The question comes before the checks: the user answers yes and then gets the warning
        // that 10 is greater than 9.
        ui->ExpectMessage(TextosInutilizacao::kPergunta, mrYes)
            .ExpectMessage(TextosInutilizacao::kInicialMaior);
        Digita(f, "1", "10", "9", "Numeração pulada na emissão");
        Input::Click(*f.B_Grava);
        Input::Choose(*f.cbOperacao, 0);
        // Only the final number is typed again; the series, initial number and reason survive the
        // failed check, which gives 10 to 12.
        Input::Type(*f.edtFaixaFinal, "12");
        ui->ExpectMessage(TextosInutilizacao::kPergunta, mrYes).ExpectMessage("Faixa 10 a 12 da serie 1");
        Input::Click(*f.B_Grava);
        EXPECT_EQ(f.Q_Inutilizacoes->RecordCount(), 1);
        // The new range 12 to 15 shares number 12 with the one just voided. The ampersand in the
        // reason also tests that it reaches the server intact.
        ui->ExpectMessage(TextosInutilizacao::kPergunta, mrYes).ExpectMessage("Duplicidade de inutilizacao");
        Digita(f, "1", "12", "15", "Numeração pulada & repetida");
        Input::Click(*f.B_Grava);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // The final semicolon stands for an empty last column. The value after the protocol is 0 here;
    // the in-process test, which leaves cbOperacao alone, expects 1 there.
    EXPECT_EQ(Inutilizacoes("DURNA_MAT.INUTILIZACAO_NFE"),
              (std::vector<std::string>{"1;10;12;Numeração pulada na emissão;" + EmpresaAtual().AsString() +
                                        ";2100000000000001;0;"}));
    const std::vector<standin::Request> pedidos = server->Requests();
    std::vector<std::string> enviados;
    for (const standin::Request& r : pedidos)
        if (r.path == "/ManagerAPIWeb/nfe/inutiliza")
            enviados.push_back(r.fields.at("Serie") + ":" + r.fields.at("NFIni") + "-" +
                               r.fields.at("NFFin") + ":" + r.fields.at("Justificativa") + ":" +
                               r.fields.at("Grupo"));
    // Three clicks on save but two requests: the range 10 to 9 stopped at the checks, while the
    // overlapping one was sent and then refused.
    EXPECT_EQ(enviados, (std::vector<std::string>{"1:10-12:Numeração pulada na emissão:g",
                                                  "1:12-15:Numeração pulada & repetida:g"}));
}

// An NFS-e range goes to the server's NFS-e path whatever the company's transport; an NF-e range of a
// company without the server goes to the in-process manager, and its refusal writes nothing.
TEST_F(InutilizacaoTest, NFSeAndComponentRanges) {
    UsaServidor();
    UsaNativo();
    Inutiliza(1, nullptr, [&](TF_Inutilizacao_eDoc& f) {
        ui->ExpectMessage(TextosInutilizacao::kPergunta, mrYes).ExpectMessage("Faixa 3 a 4 da serie 900");
        Digita(f, "900", "3", "4", "RPS pulado no faturamento");
        Input::Click(*f.B_Grava);
    });
    EXPECT_EQ(server->Requests().back().path, "/ManagerAPIWeb/nfse/inutiliza");
    NativoFalso nativo;
    TRetornoManager recusa, homologada;
    recusa.codigoRetorno = "241";
    recusa.descricaoRetorno = "Rejeicao: Um numero da faixa ja foi utilizado";
    homologada.codigoRetorno = "102";
    homologada.descricaoRetorno = "Inutilizacao de numero homologado";
    homologada.protocolo = "141260000000099";
    homologada.XML = std::make_shared<rtl::TStringList>();
    homologada.XML->Add("<retInutNFe>");
    homologada.XML->Add("</retInutNFe>");
    // Answers are taken from the front, so the first save is refused and the second accepted.
    nativo.respostas = {recusa, homologada};
    Inutiliza(0, &nativo, [&](TF_Inutilizacao_eDoc& f) {
        // The expected text is just the start of the message, which joins the return code and the
        // description with " - ".
        ui->ExpectMessage(TextosInutilizacao::kPergunta, mrYes).ExpectMessage("241 - Rejeicao: Um numero");
        Digita(f, "2", "20", "21", "Faixa pulada na emissão");
        Input::Click(*f.B_Grava);
        EXPECT_EQ(f.Q_Inutilizacoes->RecordCount(), 1); // the NFS-e range only
        ui->ExpectMessage(TextosInutilizacao::kPergunta, mrYes).ExpectMessage("102 - Inutilizacao de numero");
        // Nothing is typed again: the refused range stays in the fields and the same values are
        // sent a second time.
        Input::Click(*f.B_Grava);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    ASSERT_EQ(nativo.chamadas.size(), 2u);
    EXPECT_EQ(nativo.chamadas[0][2], "55");
    EXPECT_EQ(nativo.chamadas[0][3], "2");
    const std::vector<std::string> linhas = Inutilizacoes("DURNA_MAT.INUTILIZACAO_NFE");
    // The NFS-e range saved first lies in this same table, so the NF-e row is the second one.
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[1].substr(0, 8), "2;20;21;");
    // The XML lines are stored joined by CR LF, after the protocol.
    EXPECT_NE(linhas[1].find(";141260000000099;1;<retInutNFe>\r\n</retInutNFe>"), std::string::npos);
}

// CT-e: the company's own carrier is the default; the voiding goes out with the carrier's tax number in
// the cookie and is kept with the chosen company; a code that is no CT-e carrier empties the carrier.
TEST_F(InutilizacaoTest, CTeRangesOfTheCompanysCarrier) {
    UsaServidor();
    const std::string cnpj =
        Value("SELECT DURNA.SO_NUMERO(CGC) FROM DURNA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString();
    // The carrier's entity gets the company's own tax number, which is what makes it the default.
    // Its code 95000 and id 950 differ on purpose of the checks below: the window shows the code,
    // the table keeps the id.
    Db().Execute("INSERT INTO DURNA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ)"
                 " VALUES (950, 95000, 'Transportes Próprios', :C)",
                 {{"C", cnpj}});
    Db().Execute("INSERT INTO DURNA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE,"
                 " GERAR_CONHECIMENTO_TRANSPORTE) VALUES (950, 'Transportes Próprios', 950, 1)");
    TFormRef<TF_Inutilizacao_CTe> janela(NewForm<TF_Inutilizacao_CTe>(Application));
    ui->ExpectModal("F_Inutilizacao_CTe", [&](TCustomForm& form) {
        auto& f = dynamic_cast<TF_Inutilizacao_CTe&>(form);
        EXPECT_EQ(f.empresaSelecionada(), 1);
        EXPECT_EQ(f.edtEmitente->Value(), 95000);
        EXPECT_EQ(f.lblNomeEmitente->Caption(), "Transportes Próprios");
        ui->ExpectMessage(TextosInutilizacao::kPergunta, mrYes)
            .ExpectMessage("Inutilizacao de numero homologado");
        Digita(f, "3", "100", "105", "CT-e pulados na emissão");
        Input::Click(*f.B_Grava);
        EXPECT_EQ(f.Q_Inutilizacoes->RecordCount(), 1);
        EXPECT_TRUE(f.Q_inutilizacaoCTe->FieldByName("ID_ENTIDADE_EMIT")->IsNull()); // given again
        Input::Type(*f.edtEmitente, "12345");
        // Moves the focus out of edtEmitente before the name label is read, so that the typed code
        // has been left and looked up.
        Input::Focus(*f.edtSerie);
        EXPECT_EQ(f.lblNomeEmitente->Caption(), "");
        ui->ExpectMessage(TextosInutilizacao::kPergunta, mrYes).ExpectMessage(TextosInutilizacao::kEmitente);
        Digita(f, "3", "106", "107", "CT-e pulados na emissão");
        Input::Click(*f.B_Grava);
        form.ModalResult = mrCancel;
    });
    janela->ShowModal();
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Inutilizacoes("DURNA_FIS.CTE_INUTILIZACAO"),
              (std::vector<std::string>{"3;100;105;CT-e pulados na emissão;1;3100000000000001;950"}));
    // The last request is still the one for 100 to 105, which also shows that the range without a
    // carrier was never sent.
    const standin::Request r = server->Requests().back();
    EXPECT_EQ(r.path, "/ManagerAPIWeb/cte/inutiliza");
    EXPECT_EQ(r.fields.at("cnpj"), cnpj);
    // The closing "&" makes the match cover the end of the number, so a longer value would not
    // pass.
    EXPECT_NE(r.Header("Cookie").find("cnpj=" + cnpj + "&"), std::string::npos);
    EXPECT_NE(r.fields.at("arquivo").find("CTIni=100\r\nCTFin=105\r\n"), std::string::npos);
}

} // namespace
