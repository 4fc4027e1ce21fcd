// The slips of invoiced notes on both managers: the way the remittance type asks for, the slip window's
// own slips with their homologation check, and the title tests of "Documentos".
#include "edoc/faturamento/BoletosFaturamento.h"

#include "edoc/JanelasAuxiliares.h"
#include "edoc/faturamento/BoletosEdocSQL.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Fiscal.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"

namespace BES = BoletosEdocSQL;

namespace {

constexpr const char* kInicio = "Iniciando geração e envio dos Boletos...";
constexpr const char* kConcluida = "Geração dos Boletos Concluída...";
constexpr const char* kFalha = "Falha no Envio dos Boletos!";

// Reads the QUANTIDADE of a counting statement, with 0 as the fallback. The statement takes its
// notes from a key list, which must be filled before the call.
int contagemBoletos(const char* sql) {
    auto q = NewQuery({sql});
    q->Open();
    return static_cast<int>(q->FieldByName("QUANTIDADE")->Value().AsInteger(0));
}

// The remittance types whose slips go through incluirBoletosPlugBoleto; "SM" has its own path
// through the slip window.
bool remessaPlugBoleto(const std::string& tipo) {
    return tipo == "PM" || tipo == "PA" || tipo == "PG";
}

} // namespace

// True only when the company's parameter is exactly 1; a missing value falls back to 0 and so
// counts as no.
bool devolucaoEntradaBoleto(const rtl::Variant& empresa) {
    return BuscaValor("DURNA_MAT.PARAMETRO_MATERIAIS", "DEVOLUCAO_ENTRADA_BOLETO", "CODIGO_EMPRESA", "",
                      empresa)
               .AsInteger(0) == 1;
}

// Reopens the query so that the slip columns are current, then picks the path by remittance type.
// A type that is neither "SM" nor one of the slip service's does nothing.
void BoletosFaturamento::processarBoletosFaturamento(db::TDataSet& query) {
    query.Close();
    query.Open();
    const std::string tipo = tipoRemessaContaPadrao();
    if (tipo == "SM") {
        // The first row decides for the whole query: a digit line there means resend, while a
        // blank one, an empty query or a query without the column means send.
        db::TField* linha = query.FindField("LINHA_DIGITAVEL");
        gerarBoletosNotas(query, linha && !query.IsEmpty() && !rtl::Trim(linha->AsString()).empty()
                                     ? opReenviar
                                     : opEnviar);
    } else if (remessaPlugBoleto(tipo)) {
        // Outside the native manager an error goes up to the caller; the native one catches it
        // below and shows it in the log.
        if (!Nativo) {
            incluirBoletosPlugBoleto();
            return;
        }
        try {
            incluirBoletosPlugBoleto();
        } catch (const std::exception& e) {
            exibirLog(e.what(), vcl::clRed);
        }
    }
}

// Works in two steps over the shared key lists: accepted notes go under key 7, the documents query
// turns them into outgoing notes, and those go under key 9. The homologation check reads key 7
// again, so both lists must stay filled until the slip window has finished.
void BoletosFaturamento::gerarBoletosNotas(db::TDataSet& query, TOperacaoBoleto operacao) {
    // Both keys go whatever happens: rows left behind would slip the next run's notes too.
    rtl::ScopeExit limpa([] {
        LimpaClausulaIn(7);
        LimpaClausulaIn(9);
    });
    try {
        // Read first: its handler rewrites the keys of the tab showing.
        const std::string tipo = tipoRemessaContaPadrao();
        db::TField* empresaNota = query.IsEmpty() ? nullptr : query.FindField("CODIGO_EMPRESA");
        // The company is taken from the query's first row, and its setting then applies to every
        // note of the run.
        const bool devolucao = !Nativo && empresaNota && devolucaoEntradaBoleto(empresaNota->Value());
        LimpaClausulaIn(7);
        std::string origemAtual;
        for (query.First(); !query.Eof(); query.Next()) {
            const rtl::Variant id = query.FieldByName("ID_NOTA_FISCAL")->Value();
            origemAtual =
                Nativo ? std::string()
                       : BuscaValor("DURNA_NFE.NOTA_FISCAL", "ORIGEM", "ID_NOTA_FISCAL", "", id).AsString();
            // A prefix test: "A" or "AB" passes, "CA" does not.
            if (query.FieldByName("SITUACAO")->AsString().rfind("A", 0) != 0)
                continue;
            // Notes of origin "DE" get slips only when the company's parameter allows it; in the
            // native manager the origin is empty, so this never skips one.
            if (origemAtual == "DE" && !devolucao)
                continue;
            InsereClausulaIn(7, id);
        }
        LimpaClausulaIn(9);
        auto documentos = NewQuery({BES::Q_Documentos_Financeiros});
        documentos->Open();
        rtl::Variant empresa;
        bool encontrou = false;
        for (; !documentos->Eof(); documentos->Next()) {
            if (documentos->FieldByName("DUPLICATA")->AsString() == "S")
                continue;
            InsereClausulaIn(9, documentos->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
            empresa = documentos->FieldByName("CODIGO_EMPRESA")->Value();
            encontrou = true;
        }
        // The type is tested again because this method can be called without
        // processarBoletosFaturamento; with no document left after the "S" ones are skipped, it
        // ends silently.
        if (tipo != "SM" || !encontrou)
            return;
        auto janela = CriaImpressaoBoleto(&contexto_.Janela());
        janela->Empresa = empresa.AsFloat(0);
        janela->SetEnviaBoletoApenasSeNaoExistir(true);
        // For a return note the requested operation is replaced: its slips are only viewed,
        // whatever the caller asked for.
        if (origemAtual == "DE" && devolucao) {
            janela->NotaDevolucao = 1;
            operacao = opVisualizar;
        }
        exibirLog("", vcl::clBlack);
        if (!validarHomologacaoBoletosNota())
            return;
        exibirLog(kInicio, vcl::clBlack);
        if (janela->GerenciarGeracaoBoleto(operacao, true, false, false))
            exibirLog(kConcluida, vcl::clGreen);
        else
            exibirLog(kFalha, vcl::clRed);
    } catch (const rtl::EAbort&) {
        // The slip window has shown its own message.
    } catch (const std::exception& e) {
        exibirLog(e.what(), vcl::clRed);
    }
}

// Passes only if every group passes, and stops at the first that fails: with three groups and the
// second refused, the third is not checked. No groups at all gives false, so nothing is generated.
// A group with a Supplier authorisation skips the account check.
bool BoletosFaturamento::validarHomologacaoBoletosNota() {
    auto grupos = NewQuery({BES::GruposHomologacao});
    grupos->Open();
    bool homologado = false;
    for (; !grupos->Eof(); grupos->Next()) {
        homologado = !rtl::Trim(grupos->FieldByName("SUPPLIER_CODIGO_AUTORIZACAO")->AsString()).empty() ||
                     VerificaHomologacaoBoleto(grupos->FieldByName("CONTA")->AsString(), true,
                                               grupos->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsFloat(),
                                               grupos->FieldByName("ID_ESPECIE_COBRANCA")->AsFloat());
        if (!homologado)
            break;
    }
    return homologado;
}

// Also true when the notes under key 9 have no titles, since the count is then 0. The caller fills
// key 9 itself, because gerarBoletosNotas empties it on leaving.
bool BoletosFaturamento::todosTitulosBaixados() {
    return contagemBoletos(BES::TitulosAbertos) == 0;
}

bool BoletosFaturamento::existeTituloSemBoleto() {
    return contagemBoletos(BES::TitulosSemBoleto) > 0;
}

// Returns whether the caller may go on, with the answer in `resposta`. With no slip missing or no
// alert window registered it goes on with mrYes, unasked; otherwise only Cancel stops it, so a No
// also returns true and the caller must read `resposta` to tell it from Yes.
bool BoletosFaturamento::confirmarAlertaBoleto(vcl::TModalResult& resposta) {
    resposta = vcl::mrYes;
    try {
        const auto& alerta = JanelasAuxiliaresEdoc().AlertaBoleto;
        if (!existeTituloSemBoleto() || !alerta)
            return true;
        resposta = alerta(contexto_.Janela());
        return resposta != vcl::mrCancel;
    } catch (const std::exception&) {
        // An error in the count or the alert does not hold the caller back; `resposta` is still
        // mrYes from the start.
        return true;
    }
}
