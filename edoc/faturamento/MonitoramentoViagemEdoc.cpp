// What both managers hand to the trip monitoring and the traceability after sending or cancelling NF-e:
// each load list of the selected notes whose carrier is monitored goes as a trip (or its trip is
// cancelled), and each of their load lists with traceable customers sends its orders' XML.
#include "edoc/faturamento/MonitoramentoViagemEdoc.h"

#include "edoc/MonitoramentoEdoc.h"
#include "edoc/TextosEdocJanela.h"
#include "frame/CommonHelpers.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/StdCtrls.h"

using namespace vcl;

namespace {

// Per load list of the notes under key 1 (a transferred list under its master's number).
constexpr const char* Q_RomaneioEnvioXMLMonitoramento =
    "/*PRG# 6773*/ SELECT NVL(T.UTILIZA_SISTEMA_MONITORAMENTO, 0) UTILIZA_SISTEMA_MONITORAMENTO,"
    " CASE WHEN NVL(R.TRANSBORDO_CARGA, 0) = 1 THEN NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO)"
    " ELSE R.SEQUENCIAL_ROMANEIO END SEQUENCIAL_ROMANEIO, NVL(R.POSSUI_ROMANEIO_TRANSBORDO, 0)"
    " POSSUI_ROMANEIO_TRANSBORDO,"
    " (SELECT COUNT(1) FROM DURNA_VEN.PEDIDO P2 JOIN DURNA_MAT.NOTA_SAIDA N2 ON N2.SEQUENCIAL_PEDIDO ="
    " P2.SEQUENCIAL_PEDIDO WHERE P2.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND NVL(N2.SITUACAO, 'G') = "
    "'G')"
    " POSSUI_NOTA_PENDENTES,"
    " (SELECT COUNT(1) FROM DURNA_VEN.PEDIDO P3 JOIN DURNA_MAT.NOTA_SAIDA N3 ON N3.SEQUENCIAL_PEDIDO ="
    " P3.SEQUENCIAL_PEDIDO WHERE P3.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND N3.SITUACAO = 'I')"
    " POSSUI_NOTA_APROVADAS,"
    " NVL(R.STATUS_MONITORAMENTO, 'P') STATUS_MONITORAMENTO, R.PROTOCOLO_ENVIO_MONI"
    " FROM DURNA_VEN.ROMANEIO R LEFT JOIN DURNA_VEN.TRANSPORTADORA T"
    " ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA"
    " WHERE R.SEQUENCIAL_ROMANEIO IN (SELECT P.SEQUENCIAL_ROMANEIO FROM DURNA_VEN.PEDIDO P"
    " JOIN DURNA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
    " WHERE NS.ID_NOTA_FISCAL IN (SELECT C.NUMERO FROM DURNA.CLAUSULA_IN C WHERE C.CHAVE = 1))"
    " ORDER BY 2";

// The load lists of the selected notes in situation 'I' whose customer is traceable.
constexpr const char* Q_RomaneioXMLSafeTrace =
    "/*PRG# 6773*/ SELECT DISTINCT P.SEQUENCIAL_ROMANEIO FROM DURNA_MAT.NOTA_SAIDA NS"
    " JOIN DURNA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"
    " JOIN DURNA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
    " WHERE NS.ID_NOTA_FISCAL IN (SELECT C.NUMERO FROM DURNA.CLAUSULA_IN C WHERE C.CHAVE = 1)"
    " AND NS.SITUACAO = 'I' AND NVL(CL.ATIVO_SAFE_TRACE, 0) = 1 AND P.SEQUENCIAL_ROMANEIO IS NOT NULL"
    " ORDER BY 1";

// The company's trip monitoring through the trip-monitoring window (:codigo_empresa).
constexpr const char* Q_ValidaMonitoramentoInegracao =
    "SELECT NVL(UTILIZA_MONITORAMENTO_VIAGEM, 0) UTILIZA_MONITORAMENTO_VIAGEM, LAYOUT_INTEGRACAO"
    " FROM DURNA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa";

// Per load list of the tab (key 14) whose company monitors its trips through the window (a transferred
// list under its master's number).
constexpr const char* Q_RomaneioEnvioMonitoramentoViagem =
    "/*PRG# 6773*/ SELECT NVL(PA.UTILIZA_MONITORAMENTO_VIAGEM, 0) UTILIZA_MONITORAMENTO_VIAGEM,"
    " CASE WHEN NVL(R.TRANSBORDO_CARGA, 0) = 1 THEN NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO)"
    " ELSE R.SEQUENCIAL_ROMANEIO END SEQUENCIAL_ROMANEIO, NVL(R.POSSUI_ROMANEIO_TRANSBORDO, 0)"
    " POSSUI_ROMANEIO_TRANSBORDO,"
    " (SELECT COUNT(1) FROM DURNA_VEN.PEDIDO P2 JOIN DURNA_MAT.NOTA_SAIDA N2 ON N2.SEQUENCIAL_PEDIDO ="
    " P2.SEQUENCIAL_PEDIDO WHERE P2.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND NVL(N2.SITUACAO, 'G') = "
    "'G') POSSUI_NOTA_PENDENTES,"
    " (SELECT COUNT(1) FROM DURNA_VEN.PEDIDO P3 JOIN DURNA_MAT.NOTA_SAIDA N3 ON N3.SEQUENCIAL_PEDIDO ="
    " P3.SEQUENCIAL_PEDIDO WHERE P3.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND N3.SITUACAO = 'I')"
    " POSSUI_NOTA_APROVADAS,"
    " NVL(R.STATUS_MONITORAMENTO, 'P') STATUS_MONITORAMENTO"
    " FROM DURNA_VEN.ROMANEIO R JOIN DURNA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA"
    " WHERE R.SEQUENCIAL_ROMANEIO IN (SELECT C.NUMERO FROM DURNA.CLAUSULA_IN C WHERE C.CHAVE = 14)"
    " AND NVL(PA.UTILIZA_MONITORAMENTO_VIAGEM, 0) = 1 AND PA.LAYOUT_INTEGRACAO IN ('T', 'A')"
    " ORDER BY 2";

// Both failure prefixes are completed with the load list's number, then ". Erro: " and the
// exception's text.
constexpr const char* kFalhaEnvio = "Falha ao enviar o XML da Viagem Monitoramento do Romaneio: ";
constexpr const char* kFalhaIntegracao = "Falha ao enviar o integração da Viagem Monitoramento do Romaneio: ";
constexpr const char* kConfirmaEnvio = "Confirma o envio do XML Viagem para Monitoramento?";

// Load list numbers are read as floating point; a whole value such as 1234 comes out as "1234",
// without decimals.
std::string numero(db::TField* f) {
    return rtl::FloatToStr(f->AsFloat());
}

} // namespace

// Works on the load lists of the notes stored under key 1, so a selection must come first, as
// BtnMonitoramentoClick does. Each list is sent on its own and its outcome only goes to the log;
// nothing is returned to the caller.
void MonitoramentoViagemEdoc::enviarXmlViagemMonitoramento() {
    const TExportacaoViagem& exportacao = ExportacaoViagem();
    auto romaneios = NewQuery({Q_RomaneioEnvioXMLMonitoramento});
    romaneios->Open();
    for (; !romaneios->Eof(); romaneios->Next()) {
        // Lists that don't qualify are skipped without a log line. A pending note is one whose
        // situation is null or 'G': with five notes and one still in 'G' the count is 1 and the
        // whole list waits. A null monitoring status is read as "P" by the query, so a list
        // without a status qualifies. For a transferred list the counts are those of the list
        // itself, even though the number sent may be its master's.
        if (romaneios->FieldByName("UTILIZA_SISTEMA_MONITORAMENTO")->Value().AsInteger(0) != 1 ||
            romaneios->FieldByName("POSSUI_NOTA_PENDENTES")->Value().AsInteger(0) > 0 ||
            romaneios->FieldByName("STATUS_MONITORAMENTO")->AsString() != "P")
            continue;
        const std::string romaneio = numero(romaneios->FieldByName("SEQUENCIAL_ROMANEIO"));
        exibirLog(" ", clBlack);
        exibirLog("Iniciando o envio do XML da Viagem... Romaneio: " + romaneio, clBlack);
        try {
            // Looked up inside the try, so that an exception here is logged against this load list
            // and the loop goes on to the next.
            const auto& importar = registrada(exportacao.Importar);
            std::string envio, retorno, mensagem;
            // Starts as a failure value: if the call returns without setting a protocol, the
            // result is treated as an error.
            int protocolo = -1;
            importar(empresaAtiva(), romaneios->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat(), true, envio,
                     retorno, protocolo, mensagem);
            // Success is decided by the protocol alone. Zero or a negative number means refusal,
            // and `mensagem` is then logged as the reason.
            if (protocolo <= 0) {
                exibirLog("Erro: " + mensagem, clRed);
            } else {
                exibirLog("Envio do XML Concluído!", clGreen);
                exibirLog(mensagem, clGreen);
            }
        } catch (const std::exception& e) {
            exibirLog(kFalhaEnvio + romaneio + ". Erro: " + e.what(), clRed);
        }
    }
}

// Counterpart of enviarXmlViagemMonitoramento over the same query and the same key 1, picking
// lists whose trip status is "A" or "M" instead of "P".
void MonitoramentoViagemEdoc::cancelarIntegracaoViagemMonitoramento() {
    const TExportacaoViagem& exportacao = ExportacaoViagem();
    auto romaneios = NewQuery({Q_RomaneioEnvioXMLMonitoramento});
    romaneios->Open();
    for (; !romaneios->Eof(); romaneios->Next()) {
        const std::string status = romaneios->FieldByName("STATUS_MONITORAMENTO")->AsString();
        // The trip is given up only when no note of the list is pending and none is in situation
        // 'I'. With three notes of which one is still in 'I', POSSUI_NOTA_APROVADAS is 1 and the
        // trip stays.
        if (romaneios->FieldByName("UTILIZA_SISTEMA_MONITORAMENTO")->Value().AsInteger(0) != 1 ||
            romaneios->FieldByName("POSSUI_NOTA_PENDENTES")->Value().AsInteger(0) > 0 ||
            (status != "A" && status != "M") ||
            romaneios->FieldByName("POSSUI_NOTA_APROVADAS")->Value().AsInteger(0) > 0)
            continue;
        const std::string romaneio = numero(romaneios->FieldByName("SEQUENCIAL_ROMANEIO"));
        exibirLog("", clBlack);
        exibirLog("Iniciando o cancelamento da Integração da Viagem...", clBlack);
        try {
            const auto& cancelar = registrada(exportacao.Cancelar);
            std::string retorno, mensagem;
            int protocolo = -1;
            // The first argument is the protocol stored on the load list, which identifies what to
            // cancel; `protocolo` receives the answer to this request and is tested like the one
            // of a sending.
            cancelar(static_cast<int>(romaneios->FieldByName("PROTOCOLO_ENVIO_MONI")->Value().AsInteger(0)),
                     romaneio, "", empresaAtiva(), true, retorno, protocolo, mensagem);
            if (protocolo <= 0) {
                exibirLog("Erro: " + mensagem, clRed);
            } else {
                exibirLog("Integração Viagem Cancelada! " + mensagem, clGreen);
                exibirLog(mensagem, clGreen);
            }
        } catch (const std::exception& e) {
            exibirLog(kFalhaEnvio + romaneio + ". Erro: " + e.what(), clRed);
        }
    }
}

// Also starts from the notes under key 1, but the query returns each load list once and under its
// own number, never its master's. It has no test of an earlier sending, so a second run over the
// same notes hands the same lists over again.
void MonitoramentoViagemEdoc::enviarXmlSafeTraceRomaneios() {
    const TExportacaoViagem& exportacao = ExportacaoViagem();
    auto romaneios = NewQuery({Q_RomaneioXMLSafeTrace});
    romaneios->Open();
    for (; !romaneios->Eof(); romaneios->Next()) {
        const std::string romaneio = numero(romaneios->Fields()[0]);
        exibirLog(" ", clBlack);
        exibirLog("Iniciando o envio do XML da Safe Trace... Romaneio: " + romaneio, clBlack);
        try {
            std::string texto;
            // The success line below is reached only if this call returns; when it throws, this
            // log keeps just the starting line.
            registrada(exportacao.EnviarSafeTrace)(texto, true, empresaAtiva(),
                                                   romaneios->Fields()[0]->AsFloat());
            exibirLog("Envio do XML Concluído!", clGreen);
        } catch (const std::exception&) {
            // The traceability unit records and reports its own failures.
        }
    }
}

// Answers for the active company, and a company without a parameter row counts as not integrated.
// integrarMonitoramentoViagem does not repeat the test by manager: its query accepts layouts "T"
// and "A" alike, so the distinction is made only here.
bool MonitoramentoViagemEdoc::integraMonitoramentoViagem() {
    auto parametros = NewQuery({Q_ValidaMonitoramentoInegracao});
    parametros->ParamByName("codigo_empresa").SetAsFloat(empresaAtiva());
    parametros->Open();
    if (parametros->IsEmpty() ||
        parametros->FieldByName("UTILIZA_MONITORAMENTO_VIAGEM")->Value().AsInteger(0) != 1)
        return false;
    // Only the server manager also hands over the risk-management layout.
    const std::string layout = parametros->FieldByName("LAYOUT_INTEGRACAO")->AsString();
    return layout == "T" || (!Nativo && layout == "A");
}

// Takes its load lists from key 14, not from the notes under key 1, so that key must be filled
// beforehand.
void MonitoramentoViagemEdoc::integrarMonitoramentoViagem() {
    auto romaneios = NewQuery({Q_RomaneioEnvioMonitoramentoViagem});
    romaneios->Open();
    // Leaves before the opening log line, so a tab with nothing to integrate shows no trace of the
    // attempt.
    if (romaneios->IsEmpty())
        return;
    exibirLog("Iniciando Integração", clBlack);
    const TEnvioMonitoramento& envio = EnvioMonitoramento();
    for (; !romaneios->Eof(); romaneios->Next()) {
        const std::string status = romaneios->FieldByName("STATUS_MONITORAMENTO")->AsString();
        double valor = -1;
        // Besides "P", a status that reads as the number zero also qualifies: "0" parses to 0 and
        // is sent, "3" parses but is not zero, and "A" does not parse, so both are skipped. Lists
        // with pending notes wait here too.
        if (romaneios->FieldByName("UTILIZA_MONITORAMENTO_VIAGEM")->Value().AsInteger(0) != 1 ||
            romaneios->FieldByName("POSSUI_NOTA_PENDENTES")->Value().AsInteger(0) > 0 ||
            (status != "P" && !(rtl::TryStrToFloat(status, valor) && valor == 0)))
            continue;
        // Built before the try because the catch needs it to name the load list.
        const std::string romaneio = numero(romaneios->FieldByName("SEQUENCIAL_ROMANEIO"));
        exibirLog(" ", clBlack);
        try {
            // The manager window is passed along as the owner for whatever window the integration
            // opens.
            const TEnvioMonitoramentoResultado r =
                registrada(envio)(contexto_.Janela(), static_cast<int>(empresaAtiva()),
                                  romaneios->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
            // The flag alone decides between success and error; `r.log` is shown in both cases, in
            // green or after "Erro: " in red.
            if (r.viagemFaturada) {
                exibirLog("Envio da Integração Concluída!", clGreen);
                exibirLog(r.log, clGreen);
            } else {
                exibirLog("Erro: " + r.log, clRed);
            }
        } catch (const std::exception& e) {
            exibirLog(kFalhaIntegracao + romaneio + ". Erro: " + e.what(), clRed);
        }
    }
}

void MonitoramentoViagemEdoc::BtnMonitoramentoClick(rtl::TObject*) {
    // The enabled test comes first, so a call while the button is disabled asks nothing and sends
    // nothing.
    if (btnMonitoramento->Enabled() && MessageDlg(kConfirmaEnvio, mtConfirmation, mbYesNo) == mrYes) {
        // Must precede the sending, which finds its load lists through key 1; without it the query
        // would work on whatever an earlier selection left there. It runs only after a Yes, so a
        // refusal leaves the stored selection as it was.
        selecionarNFe(); // the ticked notes under key 1
        enviarXmlViagemMonitoramento();
    }
}
