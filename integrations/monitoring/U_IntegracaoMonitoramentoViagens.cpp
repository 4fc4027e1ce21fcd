/*
 * Prepares, authorises and records the REST calls that pass a manifest to a monitoring provider.
 * FormShow loads the company's parameters, and their layout letter then steers validation,
 * authentication and the request headers. A call runs abreRecurso, a guard, preparaChamada,
 * executa and GravaLogIntegracao, in that order. The steps hand data on through shared members
 * rather than arguments: Q_ParametrosIntegracao holds the current resource row, restResponse the
 * last answer, vErro a failure that stops later steps, and the fields filled by relata the error
 * report.
 */
#include "integrations/monitoring/U_IntegracaoMonitoramentoViagens.h"

#include <nlohmann/json.hpp>

#include "edoc/MonitoramentoEdoc.h"
#include "frame/U_DataModule_Library.h"
#include "integrations/monitoring/MonitoramentoFormatos.h"
#include "integrations/monitoring/MonitoramentoRavexSQL.h"
#include "integrations/monitoring/MonitoramentoViagensSQL.h"
#include "integrations/monitoring/TextosMonitoramento.h"
#include "integrations/registry/U_RegistroIntegracao.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/IniFiles.h"
#include "platform/soap/SOAPHTTPClient.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/StdCtrls.h"

using namespace vcl;
namespace SQL = MonitoramentoViagensSQL;
namespace T = TextosMonitoramento;
namespace F = MonitoramentoFormatos;

// The constructor does not set this, so whoever creates the window assigns it. FormShow therefore
// tests it for null before using it.
TF_IntegracaoMonitoramentoViagens* F_IntegracaoMonitoramentoViagens = nullptr;

namespace {

// The integration's settings: the Trafegus application code and an optional CA bundle.
struct TConfiguracaoMonitoramento {
    // arquivo is kept along with the values read from it so that the error about a missing
    // application code can name the file to edit.
    std::string arquivo, aplicativoTrafegus, caFile;
};

// Takes the path held by the data module when there is one and it is not empty, and the
// installation's default path otherwise. The file is read again on each call, so an edited setting
// applies from the next request without reopening the window.
TConfiguracaoMonitoramento ConfiguracaoMonitoramento() {
    TConfiguracaoMonitoramento c;
    c.arquivo = DataModule_Library && !DataModule_Library->ArquivoConfiguracao.empty()
                    ? DataModule_Library->ArquivoConfiguracao
                    : ConfiguracaoInstalacao::CaminhoArquivo();
    rtl::TSettingsFile ini(c.arquivo);
    c.aplicativoTrafegus = rtl::Trim(ini.ReadString("MonitoramentoViagens", "AplicativoTrafegus", ""));
    c.caFile = rtl::Trim(ini.ReadString("MonitoramentoViagens", "CAFile", ""));
    return c;
}

// Despite its name this opens nothing: it closes the query and replaces its text. The query is
// opened later, once its parameters have been bound.
void AbreMonitoramento(db::TQuery& q, const char* sql) {
    q.Close();
    q.SQL().SetText(sql);
}

} // namespace

TF_IntegracaoMonitoramentoViagens::TF_IntegracaoMonitoramentoViagens(rtl::TComponent* AOwner)
    : TForm(AOwner) {
    // The form resource has to be read first: the steps below bind handlers by component name and
    // dereference the query and REST component pointers.
    ReadFormResource(*this, TF_IntegracaoMonitoramentoViagens_Components::kResourceName,
                     TF_IntegracaoMonitoramentoViagens_Components::Fields());
    using W = TF_IntegracaoMonitoramentoViagens;
    // The last entry carries no component name because it binds the form's own OnShow.
    BindHandlers(*this, {
                            {"btn_Envia", &TButton::OnClick, &W::btn_EnviaClick},
                            {"btnCorrige", &TButton::OnClick, &W::btnCorrigeClick},
                            {"btnCancela", &TButton::OnClick, &W::btnCancelaClick},
                            {"btnEnviaCarga", &TButton::OnClick, &W::btnEnviaCargaClick},
                            {"btnEnviaPedidos", &TButton::OnClick, &W::btnEnviaPedidosClick},
                            {"btnApisulEnvia", &TButton::OnClick, &W::btnApisulEnviaClick},
                            {"btnApisulBusca", &TButton::OnClick, &W::btnApisulBuscaClick},
                            {"btnApisulCancela", &TButton::OnClick, &W::btnApisulCancelaClick},
                            {"btnProcessaRetorno", &TButton::OnClick, &W::btnProcessaRetornoClick},
                            {"btnCancelaRota", &TButton::OnClick, &W::btnCancelaRotaClick},
                            {&W::OnShow, &W::FormShow},
                        });
    struct Texto {
        db::TQuery* q;
        const char* sql;
    };
    // Each query gets its text once, here. The methods that use a query afterwards only close it,
    // bind its parameters and open it again, so a new query component needs an entry in this list.
    for (const Texto& t : {Texto{Q_Parametros, SQL::Parametros},
                           Texto{Q_ParametrosIntegracao, SQL::ParametrosIntegracao},
                           Texto{Q_ValidaToken, SQL::ValidaToken},
                           Texto{Q_ValidaStatusRomaneio, SQL::ValidaStatusRomaneio},
                           Texto{Q_ValidaRotaIdRomaneio, SQL::ValidaRotaIdRomaneio},
                           Texto{Q_ValidaRotaMonitoramentoPOI, SQL::ValidaRotaMonitoramentoPOI},
                           Texto{Q_Romaneio, SQL::Romaneio},
                           Texto{Q_BuscaAjudanteRomaneio, SQL::BuscaAjudanteRomaneio},
                           Texto{Q_InserirViagemTrafegus, SQL::InserirViagemTrafegus},
                           Texto{Q_VeiculoTrafegus, SQL::VeiculoTrafegus},
                           Texto{Q_MotoristaTrafegus, SQL::MotoristaTrafegus},
                           Texto{Q_OrigemEmpresaTrafegus, SQL::OrigemEmpresaTrafegus},
                           Texto{Q_LocalEntregaTrafegus, SQL::LocalEntregaTrafegus},
                           Texto{Q_ConhecimentosTrafegus, SQL::ConhecimentosTrafegus},
                           Texto{Q_NFeConhecimentosTrafegus, SQL::NFeConhecimentosTrafegus},
                           Texto{Q_ConhecimentoUltimaEntregaTrafegus, SQL::ConhecimentoUltimaEntregaTrafegus},
                           Texto{Q_ViagemFaturada, MonitoramentoRavexSQL::ViagemFaturada},
                           Texto{Q_Entregas, MonitoramentoRavexSQL::Entregas},
                           Texto{Q_NotasFiscais, MonitoramentoRavexSQL::NotasFiscais},
                           Texto{Q_ItensNotasFiscais, MonitoramentoRavexSQL::ItensNotasFiscais},
                           Texto{Q_Pedido, MonitoramentoRavexSQL::Pedido},
                           Texto{Q_ValidaClienteRavex, MonitoramentoRavexSQL::ValidaClienteRavex},
                           Texto{Q_ItemPedido, MonitoramentoRavexSQL::ItemPedido},
                           Texto{Q_Peso, MonitoramentoRavexSQL::Peso},
                           Texto{Q_Peso_Alt, MonitoramentoRavexSQL::PesoAlt},
                           Texto{Q_TipoVeiculo, MonitoramentoRavexSQL::TipoVeiculo},
                           Texto{Q_Veiculo, MonitoramentoRavexSQL::Veiculo},
                           Texto{Q_PedidoIntegracao, MonitoramentoRavexSQL::PedidoIntegracao}})
        AbreMonitoramento(*t.q, t.sql);
    // This wiring is what lets executa call Execute with no arguments and resposta read the answer
    // from restResponse.
    restRequest->Client = restClient;
    restRequest->Response = restResponse;
    HTTPRIO = std::make_shared<soap::THTTPRIO>(nullptr);
    // The lambda holds a plain pointer to this window, so the transport must not run a request
    // after the window is destroyed.
    HTTPRIO->OnBeforeExecute = [this](const std::string& metodo, const std::string& pedido) {
        HTTPRIOBeforeExecute(metodo, pedido);
    };
}

// The managers reach the last window through the global; it must not point at a freed one.
TF_IntegracaoMonitoramentoViagens::~TF_IntegracaoMonitoramentoViagens() {
    // The comparison matters when several windows exist: destroying one that is not the registered
    // one must leave the global alone.
    if (F_IntegracaoMonitoramentoViagens == this)
        F_IntegracaoMonitoramentoViagens = nullptr;
}

// Gives an empty text while Q_Parametros is closed or has no row, so code that branches on the
// letter takes no provider branch before FormShow has run.
std::string TF_IntegracaoMonitoramentoViagens::layout() const {
    return Q_Parametros->Active() && !Q_Parametros->IsEmpty()
               ? Q_Parametros->FieldByName("LAYOUT_INTEGRACAO")->AsString()
               : std::string();
}

std::string TF_IntegracaoMonitoramentoViagens::romaneioTexto() const {
    return F::NumeroTexto(vSequencialRomaneio);
}

// Loads the parameters of vCodigoEmpresa, picks the API id and caption from the layout, then loads
// the manifest. The query has to be opened before layout() is called, because layout() reads its
// current row.
void TF_IntegracaoMonitoramentoViagens::FormShow(rtl::TObject*) {
    Q_Parametros->Close();
    Q_Parametros->ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
    Q_Parametros->Open();
    struct Provedor {
        const char* letra;
        const char* coluna;
        const char* nome;
    };
    const std::string l = layout();
    for (const Provedor& p :
         {Provedor{"P", "ID_API_CARGA_PATHFIND", "PathFind"},
          Provedor{"T", "ID_API_CARGA_TRAFEGUS", "Trafegus"}, Provedor{"X", "ID_API_RAVEX", "Ravex"},
          Provedor{"A", "ID_API_APISUL", "ApisulLog"}}) {
        // The letters are distinct, so at most one entry passes. With layout "T" the "P" entry is
        // skipped, vIdApi comes from ID_API_CARGA_TRAFEGUS and the caption ends in " - Trafegus".
        // A layout outside the table leaves vIdApi and the caption as they were.
        if (l != p.letra)
            continue;
        vIdApi = static_cast<int>(Q_Parametros->FieldByName(p.coluna)->Value().AsInteger(0));
        // The caption goes to the window the managers hold, which is this one once they created it.
        TF_IntegracaoMonitoramentoViagens* janela =
            F_IntegracaoMonitoramentoViagens ? F_IntegracaoMonitoramentoViagens : this;
        janela->Caption = std::string(T::kCaption) + " - " + p.nome;
    }
    CarregaDadosRomaneio(vCodigoEmpresa, vSequencialRomaneio);
}

// Both arguments are ignored: the values bound below come from vCodigoEmpresa and
// vSequencialRomaneio. Set those fields before calling, since passing other numbers has no effect.
void TF_IntegracaoMonitoramentoViagens::CarregaDadosRomaneio(double, double) {
    auto reabre = [this](db::TQuery& q) {
        q.Close();
        q.ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
        q.ParamByName("sequencial_romaneio").SetAsFloat(vSequencialRomaneio);
        q.Open();
    };
    reabre(*Q_Romaneio);
    const std::string l = layout();
    // Only two layouts need more than the manifest itself. "P" points the two carrier controls at
    // the CODIGO_MOTORISTA and NOME columns, while "T" also opens the two queries its trip is
    // built from.
    if (l == "P") {
        dbCodTransportador->DataField = "CODIGO_MOTORISTA";
        dbTransportador->DataField = "NOME";
    } else if (l == "T") {
        reabre(*Q_BuscaAjudanteRomaneio);
        reabre(*Q_InserirViagemTrafegus);
    }
}

// Offers the line to the server manager's log first and writes to this window's memo only when
// that log does not take it. In the memo, black lines are plain and lines of another colour are
// bold, each followed by a blank line.
void TF_IntegracaoMonitoramentoViagens::exibirLog(const std::string& texto, TColor cor) {
    if (ExibeLogGerenciadorServidor(texto, cor))
        return;
    memoRetorno->SelAttributes->Color = cor;
    memoRetorno->SelAttributes->Style = cor == clBlack ? TFontStyles{} : TFontStyles{fsBold};
    memoRetorno->Lines->Add(texto);
    memoRetorno->Lines->Add("");
    // Lets the window repaint while a long chain is running. Pending input is dispatched here too,
    // so a handler may run in the middle of a chain, at whichever step logged the line.
    Application->ProcessMessages();
}

std::string TF_IntegracaoMonitoramentoViagens::getCamposJsonString(const std::string& json,
                                                                   const std::string& value) const {
    return F::CampoJson(json, value);
}

// Fetches the next value with a query of its own, so no shared query loses its row. Any failure in
// the block, whatever its cause, leaves as one exception that names the sequence; the original
// message is not passed on.
double TF_IntegracaoMonitoramentoViagens::Sequence(const std::string& ANome_Sequence) {
    const std::string nome = rtl::Trim(ANome_Sequence);
    try {
        db::TQuery q(nullptr);
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(SQL::ProximoValor(nome));
        q.Open();
        return q.FieldByName("SEQUENCIAL")->AsFloat();
    } catch (const std::exception&) {
        throw rtl::Exception(T::kSequencia + nome + T::kNaoExiste);
    }
}

void TF_IntegracaoMonitoramentoViagens::ValidaStatusCode(int AStatusCode) {
    // An empty message means that the status is accepted and the method returns normally.
    if (const std::string m = F::MensagemStatusCode(AStatusCode); !m.empty())
        throw rtl::Exception(m);
}

// Decides whether the pressed button, held in actionButton, is allowed for the manifest's current
// status. Each refusal logs a red line, sets vErro and turns the result false. vErro is not
// cleared here, so a later Autenticacao also stops on it. For example, layout "T" with status "3"
// and "Envia" passes the parameter checks and is then refused with kAtencaoViagemCancelada.
bool TF_IntegracaoMonitoramentoViagens::ValidaParametrizacao(double, const std::string& AIntegracao) {
    bool resultado = true;
    auto recusa = [&](const std::string& linha) {
        exibirLog(linha, clRed);
        vErro = true;
        resultado = false;
    };
    Q_ValidaStatusRomaneio->Close();
    Q_ValidaStatusRomaneio->ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
    Q_ValidaStatusRomaneio->ParamByName("sequencial_romaneio").SetAsFloat(vSequencialRomaneio);
    Q_ValidaStatusRomaneio->Open();
    const std::string status = Q_ValidaStatusRomaneio->FieldByName("STATUS_MONITORAMENTO")->AsString();
    auto nulo = [this](const char* coluna) { return Q_Parametros->FieldByName(coluna)->IsNull(); };
    const std::string& a = AIntegracao;
    if (a == "P") {
        if (nulo("ID_API_CARGA_PATHFIND"))
            recusa(T::kApiNaoParametrizada);
        // resultado is tested first, so the status is converted to a number only when the API id
        // is present. A PathFind cancellation is accepted from status 3 alone.
        if (resultado && rtl::StrToInt(status) != 3 && actionButton == "Cancela")
            recusa(T::kViagemNaoLiberada);
    } else if (a == "T") {
        if (nulo("ID_API_CARGA_TRAFEGUS"))
            recusa(T::kApiNaoParametrizada);
        // Testing resultado keeps this line from being added when the API id is already reported
        // as missing. The status checks below do not test it, so they can add a further line.
        if (resultado && nulo("CODIGO_PGR_PADRAO"))
            recusa(T::kPgrNaoParametrizado);
        if (status == "1" && actionButton == "Envia")
            recusa(T::kViagemAgendada);
        if (status == "3" && actionButton == "Cancela")
            recusa(T::kViagemCanceladaT);
    } else if (a == "X" && nulo("ID_API_RAVEX")) {
        recusa(T::kApiNaoParametrizada);
    }
    // Layout "X" is exempt from the status rules and is refused only for a missing API id. The
    // "Resolve" rule for status "0" covers every other layout, whereas the refusals for statuses
    // "2" and "3" name only "P" and "T".
    if (a != "X") {
        if (status == "0" && actionButton == "Resolve")
            recusa(T::kViagemNaoEnviada);
        if (status == "3" && (actionButton == "Envia" || actionButton == "Resolve")) {
            if (a == "P")
                recusa(T::kViagemLiberada);
            else if (a == "T")
                recusa(T::kAtencaoViagemCancelada);
        }
        if (status == "2" && actionButton == "Envia") {
            if (a == "P")
                recusa(T::kViagemEmLiberacao);
            else if (a == "T")
                recusa(T::kViagemEnviada);
        }
    }
    if (a == "P") {
        // The two queries are read in opposite senses: a row in the first is an order that blocks
        // the send, while the second must return at least one row.
        for (db::TQuery* q : {Q_ValidaRotaIdRomaneio, Q_ValidaRotaMonitoramentoPOI}) {
            q->Close();
            q->ParamByName("sequencial_romaneio").SetAsFloat(vSequencialRomaneio);
            q->Open();
        }
        if (!Q_ValidaRotaIdRomaneio->IsEmpty())
            recusa(T::kAtencaoPedido + Q_ValidaRotaIdRomaneio->FieldByName("SEQUENCIAL_PEDIDO")->AsString() +
                   T::kSemIdMonitoramento);
        // Leaves before the reference-point check, so that its message appears only when nothing
        // earlier has refused the manifest.
        if (!resultado)
            return false;
        if (Q_ValidaRotaMonitoramentoPOI->IsEmpty())
            recusa(std::string(T::kAtencaoPedido) + T::kSemPoi);
    }
    return resultado;
}

// Makes the (API, resource) row current for the guards, endereco, login and the log. There is one
// such row at a time, so opening another resource changes the address that endereco returns. The
// result may be empty, which is why the guards test for that.
void TF_IntegracaoMonitoramentoViagens::abreRecurso(double AIdAPI, const std::string& ARecurso) {
    Q_ParametrosIntegracao->Close();
    Q_ParametrosIntegracao->ParamByName("id_integracao_api").SetAsFloat(AIdAPI);
    Q_ParametrosIntegracao->ParamByName("nome_recurso").SetAsString(ARecurso);
    Q_ParametrosIntegracao->Open();
}

// Overwrites the previous report as a whole. Call it before raising or aborting, because the
// button handlers read these fields after the chain has ended.
void TF_IntegracaoMonitoramentoViagens::relata(int status, const std::string& recurso,
                                               const std::string& json, const std::string& identificador) {
    vStatusCode = status;
    vRecurso = recurso;
    vJsonEnvio = json;
    vIdentificador = identificador;
}

// Expects abreRecurso to have run for the same resource. The first failing check fills the report,
// logs a red line and aborts, so nothing after the call runs. The 999 is set here and does not
// come from an HTTP answer.
void TF_IntegracaoMonitoramentoViagens::guardaRecurso(double AIdAPI, const std::string& ARecurso,
                                                      const std::string& relatorio,
                                                      const std::string& jsonEnvio) {
    db::TQuery& q = *Q_ParametrosIntegracao;
    if (q.IsEmpty() || q.FieldByName("USUARIO")->IsNull() || q.FieldByName("SENHA")->IsNull()) {
        relata(999, relatorio, jsonEnvio, "Autenticação Pendente");
        exibirLog(T::kLoginNaoParametrizado, clRed);
        rtl::Abort();
    }
    // Only the requested name is converted to upper case, so the registered one must already be
    // stored that way: "obterRotas" matches "OBTERROTAS".
    if (q.FieldByName("NOME_RECURSO")->AsString() != rtl::UpperCase(ARecurso)) {
        relata(999, relatorio, jsonEnvio, "Recurso Pendente");
        exibirLog(T::kRecurso + ARecurso + T::kNaoParametrizadoNaApi + F::NumeroTexto(AIdAPI) +
                      T::kVerifiqueConsole,
                  clRed);
        rtl::Abort();
    }
}

// Unlike guardaRecurso this runs both checks before answering, so two red lines can appear. The
// second report replaces the first: with no row at all, vIdentificador ends as "Recurso Pendente".
// Failure also sets vErro.
bool TF_IntegracaoMonitoramentoViagens::guardaRecursoFlag(double AIdAPI, const std::string& ARecurso,
                                                          const std::string& relatorio) {
    db::TQuery& q = *Q_ParametrosIntegracao;
    bool ok = true;
    if (q.IsEmpty() || q.FieldByName("USUARIO")->IsNull() || q.FieldByName("SENHA")->IsNull()) {
        relata(999, relatorio, "", "Autenticação Pendente");
        exibirLog(T::kLoginNaoParametrizado, clRed);
        ok = false;
    }
    // The empty test is repeated because the first check does not return, and the field must not
    // be read without a row.
    if (q.IsEmpty() || q.FieldByName("NOME_RECURSO")->AsString() != rtl::UpperCase(ARecurso)) {
        relata(999, relatorio, "", "Recurso Pendente");
        exibirLog(T::kRecurso + ARecurso + T::kNaoParametrizadoNaApi + F::NumeroTexto(AIdAPI) +
                      T::kVerifiqueConsole,
                  clRed);
        ok = false;
    }
    if (!ok)
        vErro = true;
    return ok;
}

// Chooses the authenticator for the calls that follow. Trafegus uses basic credentials and needs
// no request of its own; PathFind and Ravex use a bearer token, either the stored one or a new one
// from login. Any other layout leaves the client's authenticator untouched.
bool TF_IntegracaoMonitoramentoViagens::Autenticacao(double AIdAPI, const std::string& ARecurso) {
    exibirLog(T::kExecutandoAutenticacao, clBlack);
    abreRecurso(AIdAPI, ARecurso);
    // The guard's lines name the authentication resource in the report.
    const bool ok = guardaRecursoFlag(AIdAPI, ARecurso, "Authenticate");
    // Tests vErro rather than ok, so a refusal from an earlier step, such as ValidaParametrizacao,
    // ends the chain here even when the resource row is in order.
    if (vErro)
        rtl::Abort();
    bool resultado = ok;
    const std::string l = layout();
    const db::TQuery& q = *Q_ParametrosIntegracao;
    if (l == "T") {
        HTTPBasicAuthenticator->ResetToDefaults();
        HTTPBasicAuthenticator->Username = q.FieldByName("USUARIO")->AsString();
        HTTPBasicAuthenticator->Password = q.FieldByName("SENHA")->AsString();
        restClient->Authenticator = HTTPBasicAuthenticator;
        return true;
    }
    if (l == "P" || l == "X") {
        if (!tokenValido(AIdAPI, ARecurso))
            resultado = login(AIdAPI, ARecurso);
        // The reset comes first because it would otherwise undo the token type and token set after
        // it. resultado carries the outcome of the login to the caller.
        OAuth2Authenticator->ResetToDefaults();
        OAuth2Authenticator->TokenType = net::TOAuth2TokenType::ttBEARER;
        OAuth2Authenticator->AccessToken = accessToken;
        restClient->Authenticator = OAuth2Authenticator;
    }
    return resultado;
}

// Copies the stored token to accessToken only when it passes every check; on false accessToken is
// unchanged and Autenticacao logs in.
bool TF_IntegracaoMonitoramentoViagens::tokenValido(double AIdAPI, const std::string& ARecurso) {
    Q_ValidaToken->Close();
    Q_ValidaToken->ParamByName("id_integracao_api").SetAsFloat(AIdAPI);
    Q_ValidaToken->ParamByName("nome_recurso").SetAsString(ARecurso);
    Q_ValidaToken->Open();
    if (Q_ValidaToken->IsEmpty() || Q_ValidaToken->FieldByName("TOKEN")->IsNull())
        return false;
    // A token whose resource was never logged has no known age: it counts as expired.
    rtl::TDateTime ponteiro = 0;
    if (!rtl::TryStrToDateTime(Q_ValidaToken->FieldByName("PONTEIRO")->AsString(), ponteiro))
        return false;
    // With PONTEIRO at 10:00 the token is accepted up to and including 12:00, and from then on a
    // new login is made.
    if (rtl::Now() > rtl::IncMinute(ponteiro, 120))
        return false;
    accessToken = Q_ValidaToken->FieldByName("TOKEN")->AsString();
    return true;
}

// Posts the credentials to the address in the current resource row. Success stores the token in
// accessToken and in the database; failure is reported, logged and answered with false instead of
// an exception.
bool TF_IntegracaoMonitoramentoViagens::login(double AIdAPI, const std::string& ARecurso) {
    const db::TQuery& q = *Q_ParametrosIntegracao;
    // Read up front because GravaLogIntegracao reopens Q_ParametrosIntegracao, and the failure
    // branch still needs this id.
    const double idApi = q.FieldByName("ID_INTEGRACAO_API")->AsFloat();
    const std::string l = layout();
    // For Ravex this placeholder is what gets logged, since the credentials travel as form fields
    // and are not copied into enviado.
    std::string enviado = "{}";
    try {
        preparaChamada(net::TRESTRequestMethod::rmPOST, q.FieldByName("RECURSO")->AsString());
        if (l == "X") {
            restRequest->AddFormField("password", q.FieldByName("SENHA")->AsString());
            restRequest->AddFormField("username", q.FieldByName("USUARIO")->AsString());
            restRequest->AddFormField("grant_type", "password");
        } else {
            enviado = nlohmann::json{{"operationCode", q.FieldByName("OPERADOR")->AsString()},
                                     {"userCode", q.FieldByName("USUARIO")->AsString()},
                                     {"uuid", q.FieldByName("SENHA")->AsString()}}
                          .dump();
            restRequest->AddBody(enviado);
        }
        executa();
        const auto token = F::MembroJson(resposta(), l == "X" ? "access_token" : "token");
        // Both conditions are needed: a non-empty token and a status from 200 to 299. The
        // exception only leads to the branch below, which reads the answer again from
        // restResponse.
        if (!token || token->empty() || restResponse->StatusCode < 200 || restResponse->StatusCode > 299)
            throw rtl::Exception(resposta());
        accessToken = *token;
        atualiza(SQL::AtualizaTokenApi, accessToken, idApi);
        GravaLogIntegracao(ARecurso, opInclusao, AIdAPI, restResponse->StatusCode, romaneioTexto(),
                           F::SemSegredos(enviado), F::SemSegredos(resposta()), "Atualização Token");
        return true;
    } catch (const std::exception&) {
        relata(restResponse->StatusCode, "Authenticate", F::SemSegredos(enviado), "Validação Token Pendente");
        exibirLog(T::kErroAoExecutar + F::SemSegredos(resposta()), clRed);
        vErro = true;
        // A failed login leaves no token to be reused.
        atualiza(SQL::AtualizaTokenApi, "", idApi);
        // An answer of 200 without a token also ends up here, so the row is given 999 instead of
        // the HTTP status, which would look like a success.
        GravaLogIntegracao(ARecurso, opInclusao, AIdAPI, 999, romaneioTexto(), F::SemSegredos(enviado),
                           F::SemSegredos(resposta()), "Atualização Token Falha");
        return false;
    }
}

// Has to come before headers, form fields or a body are added, because the resets discard what an
// earlier call left behind. The URL, CA file and method are set after the resets for the same
// reason.
void TF_IntegracaoMonitoramentoViagens::preparaChamada(net::TRESTRequestMethod metodo,
                                                       const std::string& url) {
    const TConfiguracaoMonitoramento c = ConfiguracaoMonitoramento();
    restClient->ResetToDefaults();
    restClient->BaseURL = url;
    restClient->CAFile = c.caFile;
    restRequest->ResetToDefaults();
    restRequest->Method = metodo;
    restResponse->ResetToDefaults();
    if (layout() == "T") {
        // Throws before anything is sent, naming the settings file that lacks the code.
        if (c.aplicativoTrafegus.empty())
            throw rtl::Exception(T::kSemAplicativoTrafegus + c.arquivo + T::kSecaoMonitoramento);
        restRequest->AddHeader("X-App-Trafegus", c.aplicativoTrafegus);
    }
}

// Belongs to the row opened last, so read it after abreRecurso and before a log write for a
// different resource.
std::string TF_IntegracaoMonitoramentoViagens::endereco() const {
    return Q_ParametrosIntegracao->FieldByName("RECURSO")->AsString();
}

void TF_IntegracaoMonitoramentoViagens::executa() {
    restRequest->Execute();
}

std::string TF_IntegracaoMonitoramentoViagens::membro(const std::string& nome) const {
    return F::MembroJson(resposta(), nome).value_or("");
}

// Runs one single-value update; the statement passed in must have the parameters valor and chave.
void TF_IntegracaoMonitoramentoViagens::atualiza(const char* sql, const std::string& valor,
                                                 const rtl::Variant& chave) {
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    // An empty value is written as NULL. tokenValido relies on this, since it rejects a stored
    // token by testing for null.
    q.ParamByName("valor").SetValue(valor.empty() ? rtl::Variant(rtl::Null) : rtl::Variant(valor));
    q.ParamByName("chave").SetValue(chave);
    q.ExecSQL();
}

void TF_IntegracaoMonitoramentoViagens::atualizaStatus(const std::string& status) {
    atualiza(SQL::AtualizaStatusRomaneio, status, vSequencialRomaneio);
}

// Writes one log row for a call and then updates the resource's pointer. It reopens
// Q_ParametrosIntegracao for the given resource, so a caller working with another row must open
// that one again. A resource that is not registered gets no row and raises no error.
void TF_IntegracaoMonitoramentoViagens::GravaLogIntegracao(const std::string& recurso, TOperacaoLog operacao,
                                                           double idApi, int status, const std::string& chave,
                                                           const std::string& enviado,
                                                           const std::string& recebido,
                                                           const std::string& identificador) {
    const std::string rotulo = RotuloMetodo(operacao);
    // The operation's label is appended to the identifier, or stands alone when there is none.
    const std::string id = identificador.empty() ? rotulo : identificador + " " + rotulo;
    const TSituacaoIntegracao situacao = SituacaoIntegracao(status, TTabelaSituacao::Monitoramento);
    abreRecurso(idApi, recurso);
    if (Q_ParametrosIntegracao->IsEmpty())
        return;
    const double recursoId = Q_ParametrosIntegracao->FieldByName("ID_INTEGRACAO_RECURSO")->AsFloat();
    // The same text goes into the row and the pointer, so the two times agree exactly.
    const std::string agora = rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", rtl::Now());
    // Only the answer is cut, to its first 2000 characters; the sent text is stored whole.
    const std::string retorno = rtl::Copy(recebido, 1, 2000);
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(SQL::InsereLog);
    q.ParamByName("id_integracao_log").SetAsFloat(Sequence("DURNA_MAT.sq_integracao_log"));
    q.ParamByName("id_integracao_recurso").SetAsFloat(recursoId);
    q.ParamByName("timestamp_log").SetAsString(agora);
    q.ParamByName("identificador").SetAsString(id);
    q.ParamByName("chave").SetAsString(chave);
    q.ParamByName("situacao").SetAsString(situacao.situacao);
    q.ParamByName("json_envio").SetAsString(enviado);
    q.ParamByName("json_retorno").SetAsString(retorno);
    // For Trafegus the message is vMsgRetorno, so the outcome must be set before the log is
    // written. The other layouts repeat the shortened answer.
    q.ParamByName("mensagem_retorno").SetAsString(layout() == "T" ? vMsgRetorno : retorno);
    q.ParamByName("resolve_integracao").SetAsInteger(situacao.resolve);
    q.ExecSQL();
    // Logging obterRotas leaves its pointer where it was; every other resource has its pointer
    // moved to the time of this row.
    if (recurso != "obterRotas")
        atualiza(SQL::AtualizaPonteiro, agora, recursoId);
}
