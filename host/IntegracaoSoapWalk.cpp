// notas-integracao-soap --database FILE [--company N] [--manifest N] [--smp-address URL] [--token N]
//                       [--settings FILE]
// Walks the SOAP and file integrations on a host database: the manifest exported as a trip to the
// trip-monitoring service of its company's parameters and cancelled there, sent as an SMP to the
// risk-management service at the given address, queried and cancelled, and its orders' traceability handed
// to the library the settings file names ([SafeTrace] Library). notas-standin soap-monitoramento stands in
// for both services and the DLLSafeTrace.so stand-in for the library. Prints each outcome and what the
// database holds after it.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "frame/U_DataModule_Library.h"
#include "hostdb/HostDatabase.h"
#include "integrations/soap/ApisulLogProd.h"
#include "integrations/soap/U_ApisulSMP.h"
#include "integrations/soap/U_IntegracaoMonitoramento.h"
#include "integrations/soap/U_IntegracaoSafeTrace.h"
#include "platform/db/DBTables.h"
#include "platform/soap/SOAPHTTPClient.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Headless.h"
#include "startup/StartUp.h"

namespace {

constexpr const char* kUsoSoap = "uso: notas-integracao-soap --database ARQUIVO [--company N] [--manifest N] "
                                 "[--smp-address URL] [--token N] [--settings ARQUIVO]\n";

void imprimirSoap(const char* titulo, const std::string& sql) {
    std::printf("%s\n", titulo);
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        std::string linha;
        for (int i = 0; i < q.FieldCount(); ++i)
            linha += (i ? " | " : "  ") + q.Fields()[i]->AsString();
        std::printf("%s\n", linha.c_str());
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string banco, enderecoSMP, token = "8812", configuracao;
    int empresa = 2, romaneio = 9301;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        if (a == "--database")
            banco = v;
        else if (a == "--company")
            empresa = std::atoi(v.c_str());
        else if (a == "--manifest")
            romaneio = std::atoi(v.c_str());
        else if (a == "--smp-address")
            enderecoSMP = v;
        else if (a == "--token")
            token = v;
        else if (a == "--settings")
            configuracao = v;
        else {
            std::fputs(kUsoSoap, stderr);
            return 2;
        }
    }
    if (banco.empty() || argc % 2 == 0) {
        std::fputs(kUsoSoap, stderr);
        return 2;
    }
    try {
        startup::StartUp();
        hostdb::HostOptions opcoes;
        opcoes.path = banco;
        opcoes.create = false;
        auto conexao = hostdb::OpenHostDatabase(opcoes);
        vcl::THeadless ui;
        ui.OnFailure = [](const std::string& m) {
            std::fprintf(stderr, "mensagem inesperada: %s\n", m.c_str());
        };
        vcl::CreateForm(vcl::Application, DataModule_Library);
        DataModule_Library->Database1->SetHandle(conexao->Handle());
        DataModule_Library->ArquivoConfiguracao = configuracao;
        const std::string chave = std::to_string(romaneio);
        const std::string manifesto =
            "SELECT STATUS_MONITORAMENTO, PROTOCOLO_ENVIO_MONI, ID_INTEGRACAO_APISUL FROM "
            "DURNA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = " +
            chave;

        std::string envio, retorno, mensagem;
        int protocolo = -1;
        ImportarViagemMonitoramento(empresa, romaneio, true, envio, retorno, protocolo, mensagem);
        std::printf("ImportarViagem: %s\n", mensagem.c_str());
        imprimirSoap("romaneio (status | protocolo | SMP):", manifesto);
        if (protocolo > 0) {
            CancelarViagemMonitoramento(protocolo, chave, "", empresa, true, retorno, protocolo, mensagem);
            std::printf("CancelarViagem: %s\n", mensagem.c_str());
            imprimirSoap("romaneio (status | protocolo | SMP):", manifesto);
        }

        if (!enderecoSMP.empty()) {
            apisul_prod::SetISMPAddress(enderecoSMP);
            TJanelaApisul janela;
            janela.vCodigoEmpresa = empresa;
            janela.vSequencialRomaneio = romaneio;
            janela.NomeRecurso = "SMP";
            janela.Token = token;
            janela.CnpjEmbarcador = "11222333000181";
            // One transport for the window's sends, as the window keeps it.
            std::string pedido;
            janela.HTTPRIO = std::make_shared<soap::THTTPRIO>(nullptr);
            janela.HTTPRIO->OnBeforeExecute = [&pedido](const std::string&, const std::string& r) {
                pedido = r;
            };
            janela.mmRequest = [&pedido] { return pedido; };
            std::string log;
            janela.exibirLog = [&log](const std::string& t, vcl::TColor) {
                std::printf("  log: %s\n", t.c_str());
                log += t + "\r\n";
            };
            janela.memoRetorno = [&log] { return log; };
            janela.GravaLogIntegracao = [](const std::string& op, const std::string&,
                                           const std::string& enviado, const std::string& k, int status) {
                std::printf("  linha de log: %s INCLUSÃO | chave %s | status %d | %zu bytes enviados\n",
                            op.c_str(), k.c_str(), status, enviado.size());
            };
            const std::string smp =
                "SELECT STATUS_MONITORAMENTO, ID_INTEGRACAO_APISUL FROM DURNA_VEN.ROMANEIO "
                "WHERE SEQUENCIAL_ROMANEIO = " +
                chave;
            std::printf("InsereSMP:\n");
            btnApisulEnviaClick(janela);
            imprimirSoap("romaneio (status | SMP):", smp);
            std::printf("BuscaSMP:\n");
            btnApisulBuscaClick(janela);
            imprimirSoap("romaneio (status | SMP):", smp);
            std::printf("CancelaSMP:\n");
            btnApisulCancelaClick(janela);
            imprimirSoap("romaneio (status | SMP):", smp);
        }

        std::printf("Safe Trace:\n");
        try {
            std::string texto;
            EnviarXMLSafeTrace(texto, true, empresa, romaneio);
            std::printf("  Envio do XML Concluído!\n");
        } catch (const std::exception& e) {
            std::printf("  %s\n", e.what());
        }
        imprimirSoap("safetrace (romaneio | situacao | usuario de envio):",
                     "SELECT SEQUENCIAL_ROMANEIO, SITUACAO, USUARIO_ENVIO FROM DURNA_VEN.SAFETRACE");
        imprimirSoap(
            "safetrace_pedido (pedido | situacao | bytes do XML):",
            "SELECT SEQUENCIAL_PEDIDO, SITUACAO, LENGTH(XML_REMESSA) FROM DURNA_VEN.SAFETRACE_PEDIDO "
            "ORDER BY 1");
        DataModule_Library->Database1->SetHandle(nullptr);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "notas-integracao-soap: %s\n", e.what());
        return 1;
    }
}
