// The Trafegus trip insertion: one document from the manifest (carrier, cargo value, vehicle, driver,
// route, origin, delivery places with their CT-e and NF-e, destination), its trip code kept on success.
#include <nlohmann/json.hpp>

#include <cstdio>

#include "integrations/monitoring/MonitoramentoFormatos.h"
#include "integrations/monitoring/MonitoramentoViagensSQL.h"
#include "integrations/monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/DateUtils.h"

using namespace vcl;
namespace SQL = MonitoramentoViagensSQL;
namespace F = MonitoramentoFormatos;
using W = TF_IntegracaoMonitoramentoViagens;
using Json = nlohmann::ordered_json;

namespace {

// Builds the trip document as JSON from the window's queries and posts it. InserirViagem selects
// the resource, takes the text from documentoViagemTrafegus, sends it and reads the reply: a
// returned trip code is written back to the manifest, while an empty one or an exception is
// reported as a failure. The queries are shared members, rebound to the current
// vSequencialRomaneio and vCodigoEmpresa, so both must be set beforehand. The two helpers here
// read the current row only, so the caller has to position the query.
std::string CampoViagemTrafegus(const db::TQuery& q, const char* coluna) {
    return q.FieldByName(coluna)->AsString();
}

// A delivery place; the destination's street goes without its number.
Json LocalViagemTrafegus(const db::TQuery& q, bool comNumero) {
    const std::string rua = F::TextoLimpo(rtl::Trim(CampoViagemTrafegus(q, "RUA")));
    Json l;
    // Copy counts from 1, so this keeps at most the first 30 characters; cleaning comes first, so
    // the limit applies to the text that is sent.
    l["vloc_descricao"] = rtl::Copy(F::TextoLimpo(CampoViagemTrafegus(q, "NOME_FANTASIA")), 1, 30);
    l["logradouro"] = comNumero ? F::Logradouro(rua, CampoViagemTrafegus(q, "NUMERO")) : rua;
    l["complemento"] = "";
    l["cep"] = F::SomenteDigitos(CampoViagemTrafegus(q, "CEP"));
    l["numero"] = CampoViagemTrafegus(q, "NUMERO");
    l["bairro"] = rtl::Copy(CampoViagemTrafegus(q, "BAIRRO"), 1, 30);
    l["cida_descricao_ibge"] = CampoViagemTrafegus(q, "CODIGO_MUNICIPIO_IBGE");
    l["sigla_estado"] = CampoViagemTrafegus(q, "ESTADO");
    l["pais"] = "";
    l["refe_latitude"] = rtl::Copy(CampoViagemTrafegus(q, "LATITUDE"), 1, 10);
    l["refe_longitude"] = rtl::Copy(CampoViagemTrafegus(q, "LONGITUDE"), 1, 10);
    return l;
}

} // namespace

// Opens the manifest-wide queries once, then assembles the trip, reopening the CT-e query for each
// delivery place and the NF-e query for each CT-e. The queries are left open on return.
std::string W::documentoViagemTrafegus() {
    // Closes and rebinds but leaves the opening to the caller, because some statements need a
    // further parameter first (codigo_cliente, id_cte). The company is bound only where the
    // statement has that parameter.
    auto reabre = [this](db::TQuery& q) {
        q.Close();
        q.ParamByName("sequencial_romaneio").SetAsFloat(vSequencialRomaneio);
        if (q.Params().FindParam("codigo_empresa"))
            q.ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
    };
    for (db::TQuery* q : {Q_InserirViagemTrafegus, Q_VeiculoTrafegus, Q_MotoristaTrafegus,
                          Q_LocalEntregaTrafegus, Q_ConhecimentoUltimaEntregaTrafegus}) {
        reabre(*q);
        q->Open();
    }
    // Handled apart from the loop above because reabre binds sequencial_romaneio unconditionally,
    // and this statement takes the company alone.
    Q_OrigemEmpresaTrafegus->Close();
    Q_OrigemEmpresaTrafegus->ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
    Q_OrigemEmpresaTrafegus->Open();

    // The CT-e of one client, or the destination's first one, each with its NF-e.
    auto conhecimentos = [&](db::TQuery& cte, bool apenasPrimeiro) {
        // Created as an explicit array so that no rows gives [] instead of null.
        Json lista = Json::array();
        for (cte.First(); !cte.Eof(); cte.Next()) {
            Json c;
            c["vlco_numero"] = CampoViagemTrafegus(cte, "NUMERO_DOCUMENTO");
            c["vlco_valor"] = CampoViagemTrafegus(cte, "VALOR_PRESTACAO_SERVICO_TOTAL");
            // One NF-e query serves all the CT-e, so its rows must be copied into notas before the
            // next turn rebinds it.
            reabre(*Q_NFeConhecimentosTrafegus);
            Q_NFeConhecimentosTrafegus->ParamByName("id_cte").SetValue(cte.FieldByName("ID_CTE")->Value());
            Q_NFeConhecimentosTrafegus->Open();
            Json notas = Json::array();
            for (Q_NFeConhecimentosTrafegus->First(); !Q_NFeConhecimentosTrafegus->Eof();
                 Q_NFeConhecimentosTrafegus->Next()) {
                Json n;
                for (const char* m : {"vnfi_numero", "vnfi_pedido", "vnfi_valor"})
                    n[m] = CampoViagemTrafegus(*Q_NFeConhecimentosTrafegus, m);
                notas.push_back(n);
            }
            c["notas_fiscais"] = notas;
            lista.push_back(c);
            if (apenasPrimeiro)
                break;
        }
        return lista;
    };

    Json viagens = Json::array();
    // Declared outside the loop and pushed once after it, so the viagem array has a single
    // element; a further row would overwrite the same keys.
    Json v;
    for (Q_InserirViagemTrafegus->First(); !Q_InserirViagemTrafegus->Eof(); Q_InserirViagemTrafegus->Next()) {
        const db::TQuery& t = *Q_InserirViagemTrafegus;
        for (const char* m : {"viag_codigo_externo", "viag_ttra_codigo", "viag_pgpg_codigo",
                              "documento_transportador", "cnpj_emba"})
            v[m] = CampoViagemTrafegus(t, m);
        // The value travels as text with two decimals: 12500.5 becomes "12500.50".
        char valor[64];
        std::snprintf(valor, sizeof valor, "%.2f", t.FieldByName("VIAG_VALOR_CARGA")->AsFloat());
        v["viag_valor_carga"] = valor;
        Json veiculos = Json::array();
        for (Q_VeiculoTrafegus->First(); !Q_VeiculoTrafegus->Eof(); Q_VeiculoTrafegus->Next())
            veiculos.push_back(Json{{"placa", CampoViagemTrafegus(*Q_VeiculoTrafegus, "PLACA")}});
        v["veiculos"] = veiculos;
        Json motoristas = Json::array();
        for (Q_MotoristaTrafegus->First(); !Q_MotoristaTrafegus->Eof(); Q_MotoristaTrafegus->Next())
            motoristas.push_back(Json{{"cpf_moto", CampoViagemTrafegus(*Q_MotoristaTrafegus, "CPF_MOTO")}});
        v["motoristas"] = motoristas;
        // A single clock reading serves both times. At 08:00 the start is 08:10 (600 seconds
        // later) and the end 08:00 the next day (1440 minutes later), 23 h 50 min after the start.
        // Each gets the offset of its own instant, which matters when the local offset changes
        // between them.
        const rtl::TDateTime agora = rtl::Now();
        const rtl::TDateTime inicio = rtl::IncSecond(agora, 600), fim = rtl::IncMinute(agora, 24 * 60);
        v["viag_previsao_inicio"] = F::DataIsoLocal(inicio, F::OffsetLocalMinutos(inicio));
        v["viag_previsao_fim"] = F::DataIsoLocal(fim, F::OffsetLocalMinutos(fim));
        // The manifest query is not opened here; when it is closed, the field goes out as an empty
        // string.
        v["coordenadas"] =
            Q_Romaneio->Active() ? CampoViagemTrafegus(*Q_Romaneio, "POLYLINE_ROTEIRIZADOR") : "";
        const db::TQuery& o = *Q_OrigemEmpresaTrafegus;
        Json origem;
        origem["vloc_descricao"] = CampoViagemTrafegus(o, "NOME_FANTASIA");
        origem["logradouro"] = CampoViagemTrafegus(o, "ENDERECO");
        origem["complemento"] = "";
        origem["cep"] = CampoViagemTrafegus(o, "CEP");
        origem["numero"] = CampoViagemTrafegus(o, "NUMERO");
        origem["bairro"] = CampoViagemTrafegus(o, "BAIRRO");
        origem["cida_descricao_ibge"] = CampoViagemTrafegus(o, "CIDADE");
        origem["sigla_estado"] = CampoViagemTrafegus(o, "UF");
        origem["pais"] = "";
        origem["refe_latitude"] = CampoViagemTrafegus(o, "REFE_LATITUDE");
        origem["refe_longitude"] = CampoViagemTrafegus(o, "REFE_LONGITUDE");
        v["origem"] = origem;
        Json locais = Json::array();
        for (Q_LocalEntregaTrafegus->First(); !Q_LocalEntregaTrafegus->Eof();
             Q_LocalEntregaTrafegus->Next()) {
            Json l = LocalViagemTrafegus(*Q_LocalEntregaTrafegus, true);
            // The client code is bound after reabre and before Open, so the CT-e read are those of
            // the place the outer loop stands on.
            reabre(*Q_ConhecimentosTrafegus);
            Q_ConhecimentosTrafegus->ParamByName("codigo_cliente")
                .SetValue(Q_LocalEntregaTrafegus->FieldByName("CODIGO_CLIENTE")->Value());
            Q_ConhecimentosTrafegus->Open();
            // A place without CT-e has no conhecimentos key at all, not an empty list.
            if (!Q_ConhecimentosTrafegus->IsEmpty())
                l["conhecimentos"] = conhecimentos(*Q_ConhecimentosTrafegus, false);
            locais.push_back(l);
        }
        v["locais"] = locais;
        // Q_ClienteUltimaEntregaTrafegus has no statement of its own: it is the first place of
        // Q_LocalEntregaTrafegus, read with its street alone.
        Q_LocalEntregaTrafegus->First();
        // The loop above stopped at Eof, hence the rewind before reading the first place again.
        // With no places, destino is left out.
        if (!Q_LocalEntregaTrafegus->IsEmpty()) {
            Json destino = LocalViagemTrafegus(*Q_LocalEntregaTrafegus, false);
            if (!Q_ConhecimentoUltimaEntregaTrafegus->IsEmpty())
                destino["conhecimentos"] = conhecimentos(*Q_ConhecimentoUltimaEntregaTrafegus, true);
            v["destino"] = destino;
        }
    }
    viagens.push_back(v);
    return Json{{"viagem", viagens}}.dump(2);
}

// Returns true even when the reply carries no trip code, so a caller has to look at vErro,
// vMsgRetorno or vViagemFaturada to know the outcome. An rtl::Exception is recorded and then
// passed on.
bool W::InserirViagem(double AIdAPI, const std::string& ARecurso) {
    exibirLog("Enviando Viagem", clBlack);
    abreRecurso(AIdAPI, ARecurso);
    guardaRecurso(AIdAPI, ARecurso, "InserirViagem");
    const std::string url = endereco();
    const std::string identificador = "InserirViagem Romaneio: " + romaneioTexto();
    // Both live outside the try so that the handler can still report them; they are empty if
    // building the document fails.
    std::string documento, mensagens;
    try {
        documento = documentoViagemTrafegus();
        preparaChamada(net::TRESTRequestMethod::rmPOST, url);
        restRequest->AddBody(documento);
        vMsgRetorno.clear();
        executa();
        // Read before the status check, so that if the check raises, the handler already has the
        // service's messages to show. The "error" entries serve only when "mensagem" yields
        // nothing.
        mensagens = F::ListaJson(resposta(), "mensagem");
        if (mensagens.empty())
            mensagens = F::ListaJson(resposta(), "error");
        ValidaStatusCode(restResponse->StatusCode);
        const std::string codigo = getCamposJsonString(resposta(), "cod_viagem");
        // A reply that passes the status check but lacks cod_viagem counts as a failure: it is
        // logged with the fixed code 999 instead of the HTTP status, and the manifest is not
        // updated.
        if (codigo.empty()) {
            exibirLog(mensagens, clRed);
            vErro = true;
            vMsgRetorno = "Falha";
            GravaLogIntegracao(ARecurso, opInclusao, AIdAPI, 999, romaneioTexto(), documento, resposta(),
                               identificador);
            return true;
        }
        vStatusCode = restResponse->StatusCode;
        // The write-back comes before the success flags, so an exception here leaves
        // vViagemFaturada unset by this call. The managers' hand-over returns that flag as its
        // result.
        atualiza(SQL::AtualizaViagemTrafegus, codigo, vSequencialRomaneio);
        exibirLog("Viagem enviado com sucesso!", clGreen);
        vMsgRetorno = "Sucesso";
        vViagemFaturada = true;
        GravaLogIntegracao(ARecurso, opInclusao, AIdAPI, restResponse->StatusCode, romaneioTexto(), documento,
                           resposta(), identificador);
        return true;
    } catch (const rtl::Exception&) {
        vStatusCode = restResponse->StatusCode;
        relata(restResponse->StatusCode, "enviarViagem", documento, identificador);
        vMsgRetorno = "Falha";
        exibirLog("Atenção! Falha no Envio de Viagem - " + mensagens, clRed);
        // Rethrows the same exception once the failure is logged and shown, so the caller still
        // sees it.
        throw;
    }
}
