/*
 * Runs the cancellation of one electronic fiscal note around a request supplied by the caller,
 * with the queries and the reply parsing that go with it. cancelarEmTransacao opens a transaction
 * when none is active, runs the callback, then either commits and records or puts the note back to
 * authorised. Errors other than EAbort end in falhaCancelamento, which tells the user and raises
 * again, so the failure still reaches the caller.
 */
#include "edoc/cancel/U_CancelamentoNFe.h"

#include "edoc/cancel/CancelamentoSQL.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

std::unique_ptr<db::TQuery> abrirNotaCancelamento(double id_nota_fiscal, bool nativo) {
    auto q = std::make_unique<db::TQuery>(nullptr);
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(CancelamentoSQL::Cancelamento(nativo));
    q->ParamByName("id_nota_fiscal").SetAsFloat(id_nota_fiscal);
    q->Open();
    return q;
}

void voltarNFeAutorizada(double id_nota_fiscal) {
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(CancelamentoSQL::VoltaAutorizada);
    q.ParamByName("id_nota_fiscal").SetAsFloat(id_nota_fiscal);
    q.ExecSQL();
}

std::string mensagemRetornoCancelamento(const std::string& retorno, const std::string& delimitador) {
    std::string resto = retorno;
    // With ";" the reply "1;55;Done" loses "1;" and then "55;", leaving "Done". With fewer than
    // two delimiters, what follows the last one found is kept; an empty delimiter leaves the reply
    // whole.
    for (int i = 0; i < 2 && !delimitador.empty(); ++i) {
        const int p = rtl::Pos(delimitador, resto);
        if (p == 0)
            break;
        rtl::Delete(resto, 1, p + rtl::Length(delimitador) - 1);
    }
    return resto;
}

void cancelarEmTransacao(db::TDatabase& banco, db::TQuery& parametrosVendas, double id_nota_fiscal,
                         const std::function<void(const std::string&, vcl::TColor)>& log,
                         const std::function<TDesfechoCancelamento()>& pedir) {
    // Only a transaction opened here is committed or rolled back here; one the caller already had
    // open stays in the caller's hands.
    const bool abriu = !banco.InTransaction();
    if (abriu)
        banco.StartTransaction();
    try {
        const TDesfechoCancelamento desfecho = pedir();
        if (desfecho.cancelada) {
            if (abriu)
                banco.Commit();
            desfecho.gravar();
            log("", vcl::clGreen);
            log(desfecho.mensagem, vcl::clGreen);
        } else {
            if (abriu && banco.InTransaction())
                banco.Rollback();
            // The authority kept the note: it is authorised, not waiting for an outcome.
            voltarNFeAutorizada(id_nota_fiscal);
            log("", vcl::clRed);
            log(desfecho.mensagem, vcl::clRed);
        }
    } catch (const rtl::EAbort&) {
        if (abriu && banco.InTransaction())
            banco.Rollback();
        throw;
    } catch (const std::exception& e) {
        falhaCancelamento(parametrosVendas, banco, abriu, e.what());
    }
}

void falhaCancelamento(db::TQuery& parametrosVendas, db::TDatabase& banco, bool abriu,
                       const std::string& texto) {
    namespace TC = TextosCancelamentoNFe;
    if (!parametrosVendas.Active())
        parametrosVendas.Open();
    const bool utilizaNFe =
        !parametrosVendas.IsEmpty() && parametrosVendas.FieldByName("UTILIZA_NFE")->Value().AsInteger(0) != 0;
    vcl::MessageDlg(utilizaNFe ? std::string(TC::kErroNFe) : TC::kErroImpressa + texto, vcl::mtError,
                    {vcl::mbOK});
    // After the commit no transaction is open, so a failure in gravar passes through here without
    // a rollback.
    if (abriu && banco.InTransaction())
        banco.Rollback();
    throw rtl::Exception(texto);
}
