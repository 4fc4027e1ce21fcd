#pragma once
// The slip service's addresses, from the installation's settings ([PlugBoleto] of notas.ini), and the
// switch between its production and homologation environments.
#include <string>

struct TConfiguracaoPlugBoleto {
    std::string ServicoProducao, ServicoHomologacao;     // ServiceProduction, ServiceHomologation
    std::string ProtocoloProducao, ProtocoloHomologacao; // PrintProduction, PrintHomologation
    std::string CnpjSoftwareHouse;                       // SoftwareHouseCNPJ
    std::string TokenSoftwareHouse;                      // SoftwareHouseToken: never shown
    std::string CnpjCedentePadrao;                       // FallbackCNPJ
    std::string CAFile;                                  // CAFile: the service's CA bundle, else the system's
    int TentativasPDF = 10;                              // PrintAttempts: fetches of a PDF still processing
};

// The [PlugBoleto] section of the settings file; a missing key or an address that is neither https nor
// http on this machine raises with the key named.
TConfiguracaoPlugBoleto LeConfiguracaoPlugBoleto(const std::string& Arquivo);
// The settings of the running module (the data module's settings file).
TConfiguracaoPlugBoleto ConfiguracaoPlugBoleto();

class TServicosPlugBoleto {
public:
    explicit TServicosPlugBoleto(TConfiguracaoPlugBoleto Configuracao)
        : FConfiguracao(std::move(Configuracao)) {}

    // "1" is production, anything else homologation.
    void SetProducao(const std::string& Producao) { FProducao = Producao; }
    bool Producao() const { return FProducao == "1"; }
    const TConfiguracaoPlugBoleto& Configuracao() const { return FConfiguracao; }

    std::string IncluiServicoBoleto() const { return servico("/api/v1/boletos/lote"); }
    std::string ConsultaBoleto() const { return servico("/api/v1/boletos"); }
    std::string DescartaServicoBoleto() const { return servico("/api/v1/boletos/descarta/lote"); }
    std::string SolicitandoPDF() const { return servico("/api/v1/boletos/impressao/lote"); }
    std::string ProtocoloPDF() const { return protocolo("/api/v1/boletos/impressao/lote/"); }
    std::string GeraArquivoRemessa() const { return homologacao("/api/v1/remessas/lote"); }
    std::string GeraArquivoRemessaAlteracao() const { return homologacao("/api/v1/boletos/altera/lote"); }
    std::string GeraArquivoRemessaBaixa() const { return homologacao("/api/v1/boletos/baixa/lote"); }
    std::string ConsultaRemessaAlteracao() const { return homologacao("/api/v1/boletos/altera/lote/"); }
    std::string ConsultaRemessaBaixa() const { return homologacao("/api/v1/boletos/baixa/lote/"); }
    std::string IncluiContaCorrente() const { return homologacao("/api/v1/cedentes/contas"); }
    std::string AlteraContaCorrente() const { return homologacao("/api/v1/cedentes/contas/"); }
    std::string IncluiConvenioConta() const { return homologacao("/api/v1/cedentes/contas/convenios"); }
    std::string AlteraConvenioConta() const {
        return FConfiguracao.ProtocoloHomologacao + "/api/v1/cedentes/contas/convenios/";
    }
    std::string UploadArquivoRetornoRemessa() const { return homologacao("/api/v1/retornos"); }
    std::string ConsultaArquivoRetornoRemessa() const { return homologacao("/api/v1/retornos/"); }

private:
    std::string servico(const char* caminho) const {
        return (Producao() ? FConfiguracao.ServicoProducao : FConfiguracao.ServicoHomologacao) + caminho;
    }
    std::string protocolo(const char* caminho) const {
        return (Producao() ? FConfiguracao.ProtocoloProducao : FConfiguracao.ProtocoloHomologacao) + caminho;
    }
    std::string homologacao(const char* caminho) const { return FConfiguracao.ServicoHomologacao + caminho; }

    TConfiguracaoPlugBoleto FConfiguracao;
    std::string FProducao;
};
