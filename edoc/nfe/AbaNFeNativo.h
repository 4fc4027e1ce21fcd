#pragma once
// The NF-e tab of the manager over the in-process fiscal components: the lot send (synchronous for a single
// note once the technical note is in force) and its receipt consults, the resend, the resolve (a whole lot
// by its receipt when asked), the consult by key, the service status, the recording of each answer, the XML
// export of the stored note and its e-mail with the DANFE the component renders.
#include <cstdint>
#include <memory>
#include <string>

#include "edoc/nfe/AbaNFe.h"
#include "platform/rtl/Classes.h"

namespace fiscal {
class TspdNFe;
class TspdNFCe;
} // namespace fiscal

class AbaNFeNativo : public AbaNFe, protected AbaNativoEdoc {
public:
    AbaNFeNativo(IContextoNFeEdoc& contexto, IContextoNativoEdoc& nativo, TTX2NFe& tx2);

    // NF-e send, resolve and consult.
    void enviarLoteNFe(db::TDataSet& query, TRetornoManager& retorno) override;
    void reenviarNFe(const std::string& id, TRetornoManager& retorno);
    void resolverNFeFacade(db::TDataSet& Q_Notas) override;
    void resolverNFe(double id, const std::string& chave, TRetornoManager& retorno,
                     const TRetornoManager& consulta);
    void consultarNFePorChave(const std::string& chave, TRetornoManager& retorno, double id) override;
    void consultarStatusServicoNFe() override;
    void lerRetornoSincronoNFe(const std::string& retorno, TRetornoManager& resultado, double id_nota_fiscal);
    void gravarSituacaoNFe(TRetornoManager& retorno, bool reenviar) override;

    // E-mail and XML export.
    void exportarXmlNFe(const std::string& chave, const std::string& caminho, double id_nota) override;
    void enviarEmailLinha(db::TDataSet& query, bool pEnviandoAposAutorizacao) override;
    void enviarEmailNFe(const std::string& chave, bool mostrarProgresso, const rtl::TStrings& xml,
                        double codigo_empresa, const std::string& nome_dest, const std::string& numero,
                        double id_entidade_dest);

    // Cancellation: one note through the NF-e component (a receipt through the NFC-e one).
    void cancelarNFe(double id_nota_fiscal, const std::string& chave_acesso) override;

    // Modes and the complete EPEC send.
    void alterarModoEmissaoNFe(const std::string& modo) override;
    // The stored texts of the query's notes from its current row as one lot, sent and recorded.
    void enviar_nfeEpec_completo(db::TDataSet& q_notas);

    // DANFE and DANFCE through the components, from the stored XML (in preview, from the component's
    // recipient file when none is stored yet).
    std::string pdfNFe(db::TDataSet& nota, bool visualizacao) override;
    void imprimirNFeNaImpressora(db::TDataSet& nota) override;

protected:
    void statusServicoNFe() { nativo_.statusServicoNFe(); }
    std::string xmlDestinatario(const std::string& chave) const {
        return nativo_.xmlDestinatario(chave, false);
    }
    void gravarXMLDoArquivo(double id, const std::string& chave) { nativo_.gravarXMLDoArquivo(id, chave); }

    std::unique_ptr<fiscal::TspdNFe>& spdNFe;
    std::unique_ptr<fiscal::TspdNFCe>& spdNFCe;
    const bool& FIs_NFCe;
    std::string& vArquivoRTM;
    std::string& FNomeImpressora;
    const int32_t& vSequencialRomaneio;
    const int32_t& vNumeroTentativas;
    const int32_t& vIntervaloConsulta;
};

namespace TextosEdocNativo {
inline constexpr const char* kLoteResolver =
    "Deseja resolver todos os documentos em \"Processamento\" deste mesmo Lote/Recibo?";
} // namespace TextosEdocNativo
