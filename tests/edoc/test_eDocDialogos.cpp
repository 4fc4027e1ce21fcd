// The small dialogs of the managers: the retyped note number (as a table of what is typed), the pending-slip
// alert that only its buttons close, the NFS-e key written into the manager's store (with and without the
// right) and the recipient-document contract as start-up registers it.
#include <gtest/gtest.h>

#include "edoc/aux/U_eDocSetaChaveNFSe.h"
#include "edoc/aux/U_eDocValidaNumeroNota.h"
#include "edoc/aux/U_eDoc_MensagemBoleto.h"
#include "edoc/aux/WS_MDE.h"
#include "platform/db/odbc/Odbc.h"
#include "tests/edoc/EdocJanelaFixture.h"

using namespace vcl;

namespace {

// Each dialog test queues a handler in `ui` before calling ShowModal, because the modal call
// returns only once that handler has clicked its way out of the form. Expected messages are queued
// the same way, ahead of the click that raises them. Every table row or helper call builds a new
// form, so no typed text or result carries over. The NFS-e test works on two databases: a store it
// creates in the fixture's directory, and the fixture's own database for permissions and audit
// rows. The last test opens no form and only looks up SOAP registries that it does not fill
// itself.
class EdocDialogosTest : public EdocJanelaFixture {};

// The comparison is by value, not by text: "000123" and "123,0" both equal 123 and pass, while
// "12a" is no number and "124" is a number but the wrong one, so each gets its own message.
TEST_F(EdocDialogosTest, TheRetypedNumberMustBeTheExpectedOne) {
    const struct {
        const char* digitado;
        const char* mensagem; // empty: accepted
    } casos[] = {
        {"", TextosValidaNumeroNota::kInforme},
        {"12a", "O Número de Documento informado não é um número: 12a"},
        {"000123", ""},
        {"123,0", ""},
        {"124",
         "O Número de Documento informado (124) não corresponde com a Sequencia correta de Numeração das "
         "Notas (123). Por favor, verifique!"},
    };
    for (const auto& c : casos) {
        TFormRef<TF_eDocValidaNumeroNota> d(NewForm<TF_eDocValidaNumeroNota>(Application));
        d->v_numero_nota = 123;
        // Holds the result as it stood right after the confirming click; the later click on
        // SpeedButton1 closes the form and would hide it.
        TModalResult resultado = mrNone;
        ui->ExpectModal("F_eDocValidaNumeroNota", [&](TCustomForm&) {
            Input::Type(*d->Edit1, c.digitado);
            if (*c.mensagem)
                ui->ExpectMessage(c.mensagem);
            Input::Click(*d->SpeedButton2);
            resultado = d->ModalResult();
            // A refused number leaves ModalResult at mrNone and the form open, so without this
            // second click ShowModal would not return.
            if (d->ModalResult() == mrNone)
                Input::Click(*d->SpeedButton1);
        });
        d->ShowModal();
        EXPECT_EQ(resultado, *c.mensagem ? mrNone : mrOk) << c.digitado;
        EXPECT_TRUE(ui->Done()) << c.digitado << ": " << ui->Pending();
    }
}

TEST_F(EdocDialogosTest, TheSlipAlertClosesOnlyThroughItsButtons) {
    const struct {
        const char* botao;
        TModalResult resposta;
    } casos[] = {{"btnSim", mrYes}, {"btnNao", mrNo}, {"btnCancela", mrCancel}};
    for (const auto& c : casos) {
        TFormRef<TF_eDoc_MensagemBoleto> alerta(NewForm<TF_eDoc_MensagemBoleto>(Application));
        ui->ExpectModal("F_eDoc_MensagemBoleto", [&](TCustomForm& f) {
            // Starts as true so that finding false afterwards proves the handler itself vetoed the
            // close.
            bool fecha = true;
            f.OnCloseQuery(&f, fecha);
            EXPECT_FALSE(fecha);
            Input::Click(*dynamic_cast<TButton*>(f.FindComponent(c.botao)));
        });
        EXPECT_EQ(alerta->ShowModal(), c.resposta);
        // The answer is also kept in a field of the form, which has to survive the closing because
        // it is read after ShowModal returns.
        EXPECT_EQ(alerta->RespostaTela, c.resposta);
    }
}

// The key goes into the store's rejected row of the RPS only, upper case, for a user with the right, with an
// audit row; a user without it, a short key or an RPS with no rejected row change nothing.
TEST_F(EdocDialogosTest, TheNFSeKeyIsAppliedOnlyWithTheRight) {
    const std::string conexao = standin::CreateNFSeStore(Dir() + "/nfse.db");
    db::TOdbcConnection loja(conexao);
    // Insertion order matters: the rejected 51 becomes rowid 1, which a later query relies on. The
    // second 51, already authorised, shows that the RPS number alone does not select a row.
    loja.Execute("INSERT INTO TspdNFSe (nrps, situacao, nprotocolo) VALUES ('51', 'REJEITADA', 'x'),"
                 " ('52', 'ENVIADA', 'y'), ('51', 'AUTORIZADA', 'z')");
    // Runs the dialog once and returns the result left by B_OK, before any cancelling. Success
    // shows a message too, so one is always expected.
    auto aplica = [&](const std::string& rps, const std::string& chave, const std::string& mensagem) {
        TFormRef<TF_eDocSetaChaveNFSe> d(NewForm<TF_eDocSetaChaveNFSe>(Application));
        d->ConexaoNFSe = conexao;
        d->edNFSe->Text = rps;
        TModalResult resultado = mrNone;
        ui->ExpectModal("F_eDocSetaChaveNFSe", [&](TCustomForm&) {
            Input::Type(*d->edChave, chave);
            ui->ExpectMessage(mensagem);
            Input::Click(*d->B_OK);
            resultado = d->ModalResult();
            if (resultado == mrNone)
                Input::Click(*d->B_Cancela);
        });
        d->ShowModal();
        EXPECT_TRUE(ui->Done()) << rps << ": " << ui->Pending();
        return resultado;
    };
    // Folds the whole table into one string in rowid order, so a change in any row to one of these
    // three columns shows up.
    auto linhas = [&] {
        return loja
            .Value("SELECT group_concat(nrps || ':' || situacao || ':' || nprotocolo, ' ') FROM"
                   " (SELECT * FROM TspdNFSe ORDER BY rowid)")
            .AsString();
    };
    auto auditorias = [&] {
        return Value("SELECT COUNT(*) FROM DURNA.LOG_DURNA WHERE FORM = 'F_eDocSetaChaveNFSe'").AsInteger();
    };
    // The short key is tried while the right is still missing, so getting the key message pins the
    // order: key first, permission second.
    EXPECT_EQ(aplica("51", "abc-xyz", TextosChaveNFSe::kInformeChave), mrNone);
    EXPECT_EQ(aplica("51", "abcd-xyzw", TextosChaveNFSe::kSemPermissao), mrNone);
    EXPECT_EQ(linhas(), "51:REJEITADA:x 52:ENVIADA:y 51:AUTORIZADA:z");
    // The right goes to the database user of the fixture's connection; from here the same key gets
    // past the permission check.
    Db().Execute("INSERT INTO DURNA.USUARIO_PERMISSAO (USUARIO, FORM, ACAO)"
                 " VALUES (USER, 'F_EDOCSETACHAVENFSE', 'APLICAR_CHAVE_NFSE')");
    // RPS 52 exists but is ENVIADA, so it counts as not found, and the refusals so far have left
    // no audit row.
    EXPECT_EQ(aplica("52", "abcd-xyzw", "Nenhuma NFS-e rejeitada com o RPS 52"), mrNone);
    EXPECT_EQ(auditorias(), 0);
    EXPECT_EQ(aplica("51", "abcd-xyzw", TextosChaveNFSe::kAplicada), mrOk);
    const std::string hoje = rtl::FormatDateTime("dd/mm/yyyy", rtl::Now());
    // The protocol is built from the upper-cased key, today's date at midnight and a fixed tail,
    // and the row moves from REJEITADA to ENVIADA.
    EXPECT_EQ(linhas(), "51:ENVIADA:ABCD-XYZW_" + hoje + " 00:00:00_1_2705101 52:ENVIADA:y 51:AUTORIZADA:z");
    // The note number is taken from the RPS, 51. Joining with || gives NULL if one part is NULL,
    // so the match also shows that none of the three columns is.
    EXPECT_EQ(
        loja.Value(
                "SELECT nnota || '|' || dtautorizacao || '|' || codverificacao FROM TspdNFSe WHERE rowid = 1")
            .AsString(),
        "51|" + hoje + "|");
    EXPECT_EQ(auditorias(), 1);
}

TEST_F(EdocDialogosTest, TheRecipientDocumentContractIsRegistered) {
    // The ASSERT below ends the test on a missing entry, before the pointer is used.
    const soap::TRegIntfEntry* intf = soap::InvRegistry().Find(mde::ISDMInfo());
    ASSERT_NE(intf, nullptr);
    EXPECT_EQ(intf->Namespace, "urn:U_SDM-ISDM");
    EXPECT_EQ(intf->Encoding, "utf-8");
    EXPECT_EQ(intf->SOAPAction, "urn:U_SDM-ISDM#%operationName%");
    std::vector<std::string> operacoes;
    for (const soap::TIntfMethod& m : mde::ISDMInfo().Methods)
        operacoes.push_back(m.Name);
    // Vector equality checks order and count as well as names, so adding, removing or moving an
    // operation fails here.
    EXPECT_EQ(operacoes,
              (std::vector<std::string>{"AS_ApplyUpdates", "AS_GetRecords", "AS_DataRequest",
                                        "AS_GetProviderNames", "AS_GetParams", "AS_RowRequest", "AS_Execute",
                                        "XmlArmazenado", "ConsultaNotasDestinadas"}));
    const soap::TRemRegEntry* registro = soap::RemTypeRegistry().Find("urn:U_SDM", "NFeStruct");
    ASSERT_NE(registro, nullptr);
    // Compares addresses: the registry must point at the class's own type information, not at an
    // equal copy.
    EXPECT_EQ(registro->Info, &mde::NFeStruct::ClassInfo());
    EXPECT_NE(soap::RemTypeRegistry().Find("urn:U_SDM", "NFeStructArray"), nullptr);
    std::vector<std::string> membros;
    for (const soap::TMemberInfo& m : mde::NFeStruct::ClassInfo().Members)
        membros.push_back(m.Name);
    EXPECT_EQ(membros,
              (std::vector<std::string>{"chave", "situacao", "serie", "dtautorizacao", "dtemissao",
                                        "dtcancelamento", "docdestinatario", "nomedestinatario", "cnpj",
                                        "nnf", "codnf", "xmldestinatario", "eventos", "email"}));
}

} // namespace
