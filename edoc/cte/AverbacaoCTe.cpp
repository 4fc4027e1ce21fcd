// The cargo-insurance endorsement of both managers: the sent, resolved or cancelled CT-e and the pending
// cancelled ones declared to the insurer, each answer logged and recorded on the CT-e's insurance rows,
// its trip orders' insurance and the endorsement rows of the manifests that carry it.
#include "edoc/ClientesAuxiliares.h"
#include "edoc/TextosEdocJanela.h"
#include "edoc/cte/AbaCTe.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "platform/db/DBTables.h"
#include "platform/db/TransactionGuard.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

// Finds cancelled CT-e whose cancellation the insurer still has to learn of: the pending insurance
// row must already hold the XML of an earlier endorsement. The MIN keeps one row per CT-e, and the
// insurer must accept pending sends. The day limit counts whole days from the issue: with
// NUMERO_DIA_ENVIO at 5, a CT-e issued five days ago is listed and one issued six days ago is not.
// A null limit becomes 0, leaving just those issued today.
constexpr const char* Q_CtePendenteAverbacaoSeguro =
    "SELECT C.ID_CTE FROM DURNA_FIS.CTE C, DURNA_FIS.CTE_SEGURO CS, DURNA_FIS.SEGURADORA S"
    " WHERE C.SITUACAO = 'C' AND CS.ID_CTE = C.ID_CTE AND S.ID_SEGURADORA = CS.ID_SEGURADORA"
    " AND CS.ID_CTE_SEGURO = (SELECT MIN(X.ID_CTE_SEGURO) FROM DURNA_FIS.CTE_SEGURO X"
    " WHERE X.ID_CTE = C.ID_CTE AND X.RESPONSAVEL_SEGURO = 4 AND X.SITUACAO_AVERBACAO = 'P'"
    " AND X.XML_RETORNO_AVERBACAO IS NOT NULL)"
    " AND S.BO_ENVIAR_AVERBACAO_PENDENTE = 1"
    " AND ABS(TRUNC(SYSDATE) - TRUNC(C.DATA_EMISSAO)) <= NVL(S.NUMERO_DIA_ENVIO, 0)"
    " ORDER BY C.ID_CTE";
// Touches the situation alone, so XML and number from an earlier endorsement survive. The search
// for pending cancellations depends on that, since it asks for a stored endorsement XML.
constexpr const char* kAverbacaoPendenteSQL =
    "UPDATE DURNA_FIS.CTE_SEGURO SET SITUACAO_AVERBACAO = 'P' WHERE ID_CTE = :id_cte";
// The cancellation reply has its own XML column, so the endorsement's XML stays on the row beside
// it. The date arrives as text and must match the mask in the statement.
constexpr const char* kAverbacaoCancelamentoSQL =
    "UPDATE DURNA_FIS.CTE_SEGURO SET XML_RETORNO_CANCELAMENTO = :xml, NUMERO_AVERBACAO = :numero,"
    " USUARIO_CANCELAMENTO = USER, DATA_CANCELAMENTO = TO_DATE(:data, 'DD/MM/YYYY HH24:MI:SS'),"
    " SITUACAO_AVERBACAO = 'C' WHERE ID_CTE = :id_cte";
constexpr const char* kAverbacaoEmissaoSQL =
    "UPDATE DURNA_FIS.CTE_SEGURO SET ORIGEM_AVERBACAO = 'A', XML_RETORNO_AVERBACAO = :xml,"
    " NUMERO_AVERBACAO = :numero, USUARIO_AVERBACAO = USER,"
    " DATA_AVERBACAO = TO_DATE(:data, 'DD/MM/YYYY HH24:MI:SS'), SITUACAO_AVERBACAO = 'A'"
    " WHERE ID_CTE = :id_cte";
// Carries the number to the insurance of the CT-e's trip order, limited to the insurers that the
// CT-e itself has, so another insurer's row on the same order keeps its number.
constexpr const char* kAverbacaoPedidoSQL =
    "UPDATE DURNA_FIS.CTE_VIAGEM_PEDIDO_SEGURO SET NUMERO_AVERBACAO = :numero"
    " WHERE ID_CTE_VIAGEM_PEDIDO IN (SELECT C.ID_CTE_VIAGEM_PEDIDO FROM DURNA_FIS.CTE C WHERE C.ID_CTE = "
    ":id_cte)"
    " AND ID_SEGURADORA IN (SELECT CS.ID_SEGURADORA FROM DURNA_FIS.CTE_SEGURO CS WHERE CS.ID_CTE = :id_cte)";
// MIN without grouping gives one row even when nothing matches, with a null in it; the caller
// therefore tests the value for null.
constexpr const char* kAverbacaoMDFeExistenteSQL =
    "SELECT MIN(A.ID_MDFE_SEGURO_AVERBACAO) FROM DURNA_FIS.MDFE_SEGURO_AVERBACAO A, DURNA_FIS.MDFE_SEGURO S,"
    " DURNA_FIS.MDFE_DOCUMENTO D WHERE A.ID_MDFE_SEGURO = S.ID_MDFE_SEGURO AND S.ID_MDFE = D.ID_MDFE"
    " AND D.ID_CTE = :id_cte AND A.NUMERO_AVERBACAO = :numero";
constexpr const char* Q_ExcluiAverbacao =
    "DELETE FROM DURNA_FIS.MDFE_SEGURO_AVERBACAO WHERE ID_MDFE_SEGURO_AVERBACAO = :id";
// The NOT EXISTS leaves out manifest insurance rows that already carry this number, so recording
// the same answer again does not repeat the number on a row. The lowest remaining id is taken, one
// row per answer.
constexpr const char* kSeguroMDFeSemAverbacaoSQL =
    "SELECT MIN(S.ID_MDFE_SEGURO) FROM DURNA_FIS.MDFE_SEGURO S, DURNA_FIS.MDFE_DOCUMENTO D"
    " WHERE S.ID_MDFE = D.ID_MDFE AND D.ID_CTE = :id_cte AND NOT EXISTS (SELECT 1"
    " FROM DURNA_FIS.MDFE_SEGURO_AVERBACAO A WHERE A.ID_MDFE_SEGURO = S.ID_MDFE_SEGURO"
    " AND A.NUMERO_AVERBACAO = :numero)";
constexpr const char* Q_insereAverbacao =
    "INSERT INTO DURNA_FIS.MDFE_SEGURO_AVERBACAO (ID_MDFE_SEGURO_AVERBACAO, ID_MDFE_SEGURO, NUMERO_AVERBACAO)"
    " VALUES (DURNA_FIS.SQ_MDFE_SEGURO_AVERBACAO.NEXTVAL, :id, :numero)";

// Binds the values by parameter name, so the order of the pairs does not matter, but each name has
// to exist in the statement.
void ExecutaAverbacao(const char* sql, std::initializer_list<std::pair<const char*, rtl::Variant>> valores) {
    auto q = NewQuery({sql});
    for (const auto& [nome, valor] : valores)
        q->ParamByName(nome).SetValue(valor);
    q->ExecSQL();
}

// Returns the first column of the first row, or a null variant when there is no row, so callers
// test both "no row" and "null value" in the same way.
rtl::Variant ValorAverbacao(const char* sql,
                            std::initializer_list<std::pair<const char*, rtl::Variant>> valores) {
    auto q = NewQuery({sql});
    for (const auto& [nome, valor] : valores)
        q->ParamByName(nome).SetValue(valor);
    q->Open();
    return q->IsEmpty() ? rtl::Variant() : q->Fields()[0]->Value();
}

} // namespace

void AbaCTe::btnAverbarSeguroClick(rtl::TObject*) {
    try {
        // The stop applies to the server manager alone; the in-process one goes on whatever the
        // value of FSemControle.
        if (!Nativo && FSemControle) {
            MessageDlg(TextosAverbacaoCTe::kSemControle, mtWarning, {mbOK});
            return;
        }
        RichProgresso->Lines->Clear();
        exibirLog(TextosAverbacaoCTe::kIniciando, clBlack);
        // The status is not consulted first on this path, hence the false.
        averbarCTeEnviados(*selecionarCTe(), false);
    } catch (const std::exception&) {
        // The button's errors are dropped: the run already logged its own.
    }
}

// Declares the given CT-e first and the pending cancelled ones second, then gives the caller its
// selection back. The query received may be the shared selection dataset, which is why the ids are
// copied before anything else runs. Ordinary errors end in the log, so a send that has already
// finished does not fail because of the insurer.
void AbaCTe::averbarCTeEnviados(db::TDataSet& query, bool consultarStatus) {
    // The caller's CT-e, kept apart: the pending pass reopens the selection query on other rows.
    std::vector<rtl::Variant> selecionados;
    // Refills id list 1 from the copied ids, reopens the selection query on it and ticks the same
    // rows in the grid.
    auto restaurar = [&] {
        LimpaClausulaIn(1);
        for (const rtl::Variant& id : selecionados)
            InsereClausulaIn(1, id);
        Q_CTeSelecionado->Close();
        Q_CTeSelecionado->Open();
        restaurarSelecaoCTe(*Q_CTeSelecionado);
    };
    try {
        for (query.First(); !query.Eof(); query.Next())
            selecionados.push_back(query.FieldByName("ID_CTE")->Value());
        // With nothing selected the preliminary step is skipped, yet the pending pass below still
        // takes place.
        if (!selecionados.empty() && consultarStatus)
            antesAverbacaoCTe();
        averbarCTe(query);
        // The pending CT-e are searched after the first pass has recorded its answers: a
        // cancellation just accepted is now 'C' instead of 'P' and is not declared twice.
        averbarCTe(*selecionarCTeAverbacaoPendente());
        restaurar();
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The selection may hold the pending rows at this point, so it is restored before logging.
        // A failure while restoring is dropped so that the log shows the first error.
        try {
            restaurar();
        } catch (const std::exception&) {
        }
        exibirLog(e.what(), clRed);
    }
}

// Puts the pending ids in list 1 in place of the user's ticks and returns the shared selection
// dataset. The caller has to rebuild the selection afterwards, as averbarCTeEnviados does.
db::TDataSet* AbaCTe::selecionarCTeAverbacaoPendente() {
    LimpaClausulaIn(1);
    auto pendentes = NewQuery({Q_CtePendenteAverbacaoSeguro});
    pendentes->Open();
    for (pendentes->First(); !pendentes->Eof(); pendentes->Next())
        InsereClausulaIn(1, pendentes->FieldByName("ID_CTE")->Value());
    Q_CTeSelecionado->Close();
    Q_CTeSelecionado->Open();
    return Q_CTeSelecionado;
}

// Sends one CT-e at a time and acts on the kind of answer. An exception leaves the loop, so the
// CT-e after the failing one are not sent in this run.
void AbaCTe::averbarCTe(db::TDataSet& query) {
    for (query.First(); !query.Eof(); query.Next()) {
        // The CT-e's own situation decides what is declared: "C" sends a cancellation (1) and any
        // other situation an endorsement (0).
        const bool cancelamento = query.FieldByName("SITUACAO")->AsString() == "C";
        const std::string operacao =
            cancelamento ? TextosAverbacaoCTe::kOperacaoCancelamento : TextosAverbacaoCTe::kOperacaoAverbado;
        const double id_cte = query.FieldByName("ID_CTE")->AsFloat();
        const TXMLAverbacao r = ClientesAuxiliaresEdoc().EnviarAverbacaoCTe(cancelamento ? 1 : 0, id_cte);
        const std::string prefixo = TextosAverbacaoCTe::kPrefixo;
        switch (r.tipoRetorno) {
        case trAverbado:
            exibirLog("", clGreen);
            // Recorded before the success line is written, so the log does not announce an
            // endorsement that the database refused.
            gravarRetornoAverbacao(r, cancelamento, id_cte);
            exibirLog(prefixo + r.NumDoc + " " + operacao + TextosAverbacaoCTe::kComSucesso +
                          r.ProtocoloAverbacao,
                      clGreen);
            break;
        case trErroAverbacao:
            exibirLog("", clRed);
            // "001" is logged only: the CT-e keeps what it had.
            if (r.CodigoErro == "001") {
                exibirLog(prefixo + r.NumDoc + TextosAverbacaoCTe::kErro + r.CodigoErro + " | " +
                              r.DescCompletaErro,
                          clRed);
                break;
            }
            // With an answer other than trAverbado this call just marks the insurance rows as
            // pending.
            gravarRetornoAverbacao(r, cancelamento, id_cte);
            exibirLog(prefixo + query.FieldByName("NUMERO_DOCUMENTO")->AsString() +
                          TextosAverbacaoCTe::kErro + r.CodigoErro + " | " + r.DescCompletaErro,
                      clRed);
            break;
        case trTeste:
            // A test endorsement insures nothing: logged, not recorded.
            exibirLog("", clGreen);
            exibirLog(prefixo + r.NumDoc + TextosAverbacaoCTe::kTesteSucesso + r.ProtocoloAverbacao, clGreen);
            break;
        // The web service is not used or the CT-e has no insurer: there is nothing to record and
        // no line is logged.
        case trNaoUtilizaWebService:
        case trNaoPossuiSeguradora:
            break;
        }
    }
}

// Writes one answer to the tables. An error marks the CT-e as pending; a success updates its
// insurance rows and then adds or removes the number on the manifest's insurance, according to the
// operation.
void AbaCTe::gravarRetornoAverbacao(const TXMLAverbacao& r, bool cancelamento, double id_cte) {
    const bool averbado = r.tipoRetorno == trAverbado;
    // One transaction for the rows of one answer.
    db::TransactionGuard transacao(*db::Session->OpenDatabase("Data_Base"));
    if (!averbado) {
        ExecutaAverbacao(kAverbacaoPendenteSQL, {{"id_cte", id_cte}});
        // This branch commits for itself because it returns before the commit at the end of the
        // method.
        transacao.Commit();
        return;
    }
    // The insurer's own date and time are preferred; a blank date is replaced by the server's
    // clock. Both must read as day/month/year and 24-hour time, such as 05/03/2024 14:07:00, for
    // the TO_DATE of the statements. In this format text "nn" stands for minutes, since "mm" is
    // the month.
    const std::string data = !rtl::Trim(r.DataAverbacao).empty()
                                 ? r.DataAverbacao + " " + r.HoraAverbacao
                                 : rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", DataHoraServidor());
    const rtl::Variant numero(r.ProtocoloAverbacao);
    if (cancelamento) {
        ExecutaAverbacao(kAverbacaoCancelamentoSQL,
                         {{"xml", r.XML}, {"numero", numero}, {"data", data}, {"id_cte", id_cte}});
        // The manifest row is looked up by CT-e and by the number in the cancellation's answer. If
        // the number is on no manifest, the value is null and nothing is deleted.
        const rtl::Variant existente =
            ValorAverbacao(kAverbacaoMDFeExistenteSQL, {{"id_cte", id_cte}, {"numero", numero}});
        if (!existente.IsNull())
            ExecutaAverbacao(Q_ExcluiAverbacao, {{"id", existente}});
    } else {
        ExecutaAverbacao(kAverbacaoEmissaoSQL,
                         {{"xml", r.XML}, {"numero", numero}, {"data", data}, {"id_cte", id_cte}});
        ExecutaAverbacao(kAverbacaoPedidoSQL, {{"numero", numero}, {"id_cte", id_cte}});
        // Null when the CT-e is on no insured manifest or when those insurance rows already have
        // the number; the insert is then skipped.
        const rtl::Variant seguro =
            ValorAverbacao(kSeguroMDFeSemAverbacaoSQL, {{"id_cte", id_cte}, {"numero", numero}});
        if (!seguro.IsNull())
            ExecutaAverbacao(Q_insereAverbacao, {{"id", seguro}, {"numero", numero}});
    }
    transacao.Commit();
}
