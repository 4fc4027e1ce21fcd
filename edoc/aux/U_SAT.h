#pragma once
// The CF-e SAT client of one receipt: the point of sale's SAT parameters read and checked, the receipt's
// TX2 built, sent, queried, cancelled and printed through the terminal's SAT manager service, and the
// outcome written back to the receipt.
#include <memory>
#include <string>

#include "edoc/ClientesAuxiliares.h"
#include "platform/db/DBTables.h"
#include "platform/db/FireDAC.h"
#include "platform/net/IdHTTP.h"
#include "platform/rtl/Classes.h"

// The holder of the HTTP client and the queries of the SAT operations (one at a time, made on demand).
class TF_SAT : public rtl::TComponent {
public:
    TF_SAT();
    std::string ClassName() const override { return "TF_SAT"; }
    std::string Caption = "SAT";

    net::TIdHTTP* IdHTTP1 = nullptr;
    db::TFDQuery* Q_PDV_CUPOM = nullptr;
    db::TQuery* Q_PDV_CUPOM_DBE = nullptr;
    db::TFDQuery* Q_PARAMETRO_PDV = nullptr;
    db::TFDQuery* Q_TagsSAT = nullptr;
    db::TFDQuery* Q_TagsSatItem = nullptr;
    db::TFDQuery* Q_TagsSAT_Soma_Totais = nullptr;
    db::TFDQuery* Q_TagsRecebCupom = nullptr;

    // The field lines of the query's current row, up to the column FIM; null columns are left out.
    static void GerarTags(rtl::TStringList& arquivo, db::TDataSet& Q_Tags);
    static std::string ReplaceCaracteres(const std::string& value);
};
extern TF_SAT* F_SAT;

class TSAT : public ISAT {
public:
    TSAT(double id_cupom, TTipoConexao tipoConexao);
    explicit TSAT(double sequencialPDV);
    ~TSAT() override;
    TSAT(const TSAT&) = delete;
    TSAT& operator=(const TSAT&) = delete;

    TRetornoManager enviarCFESat(int vExisteCST900, TNFCe& rCFe, db::TDataSet* q_Parametros,
                                 vcl::TCustomRichEdit* mmFita) override;
    TRetornoManager ConsultarCFeSAT() override;
    TRetornoManager CancelarCFESAT(const std::string& Chave_Acesso,
                                   const std::string& justificativa) override;
    std::string ImprimirCFE(const std::string& chaveAcesso) override;
    void GerarTX2Sat(int vExisteCST900, TNFCe& rCFe, db::TDataSet* q_Parametros,
                     vcl::TCustomRichEdit* mmFita);

    const std::string& descricao() const { return FDescricao; }
    const std::string& chave() const { return FChave; }
    const std::string& numeroCupom() const { return FNumeroCupom; }
    const std::string& protocolo() const { return FProtocolo; }
    const std::string& delimitador() const { return FDelimitador; }
    const std::string& Stat() const { return FStat; }
    const std::string& NomeImpressora() const { return FNomeImpressora; }
    const std::string& Serie() const { return FSerie; }

private:
    std::string FPortaSat, FIpSat, FSerie;
    double FSequencialPDV = 0;
    std::string FIdCupom, FDelimitador, FDescricao, FChave, FNumeroCupom, FProtocolo, FStat;
    std::string FNumeroCupomConsulta, FNomeImpressora, FFormaImpressao, FDataEmissao, FHoraEmissao;
    std::string FCookie;

    std::string base() const;
    std::string get(const std::string& caminho);
    // A GET of an address of the service's own origin; any other raises before anything is sent.
    std::string baixar(const std::string& url);
    std::string post(const std::string& caminho, const std::string& corpo);
    // The reply's fields; a reply without the delimiter raises.
    std::vector<std::string> campos(const std::string& retorno) const;
    void verificarExcecao(const std::string& retorno) const;
    // What follows the `campos`-th delimiter of the reply; "" when it has fewer.
    std::string depoisDoCampo(const std::string& retorno, int campos) const;
    void atualizarCupom(const TRetornoManager& r);
};

// The receipt id as the service knows it, as an integer text.
std::string IdCupomSAT(double id_cupom);

void RegisterSAT();

namespace TextosSAT {
inline constexpr const char* kSemComunicacao =
    "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT.";
inline constexpr const char* kSemDelimitador =
    "O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na "
    "durna_pdv.parametros campo sat_delimitador.";
inline constexpr const char* kSemCnpjSoftwareHouse = "O CNPJ da Software House não está parametrizado.";
inline constexpr const char* kSemVersao = "A versão do SAT utilizado não está parametrizada.";
inline constexpr const char* kSemModelo =
    "O modelo de documento utilizado para o SAT não está parametrizado.";
inline constexpr const char* kSemAssinatura = "A assinatura do SAT não está parametrizada.";
inline constexpr const char* kSemUF =
    "A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está cadastrado.";
inline constexpr const char* kSemMunicipio =
    "O município do cliente não foi informado. Por favor verifique se o "
    "município está informado no cadastro do cliente.";
inline constexpr const char* kSemBairro =
    "O bairro do cliente não foi informado. Por favor verifique se o bairro "
    "está informado no cadastro do cliente.";
inline constexpr const char* kSemEndereco =
    "O endereço do cliente não foi informado. Por favor verifique se o "
    "endereço está informado no cadastro do cliente.";
inline constexpr const char* kErroTX2 = "Erro ao atualizar o TX2!";
inline constexpr const char* kEnvioVazio =
    "Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT";
inline constexpr const char* kEnvioProblema = "Problema ao Enviar CFe ao SAT: ";
inline constexpr const char* kErroEnvio =
    "Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.";
inline constexpr const char* kConsultaVazia =
    "Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT";
inline constexpr const char* kNaoEncontrado = "O Cupom Consultado não foi encontrado no SAT.";
inline constexpr const char* kNenhumRegistro = "Nenhum registro foi encontrado";
inline constexpr const char* kAutorizado = "Autorizado o uso da CFe pelo SAT.";
inline constexpr const char* kCancelado = "Cancelamento Homologado pelo SAT.";
inline constexpr const char* kFalhaAtualizar = "Falha ao atualizar o cupom! ";
inline constexpr const char* kProblemaCancelar = " Problema ao Cancelar CFe pelo SAT. ";
inline constexpr const char* kChaveInvalida = "A chave de acesso do CF-e não tem os 44 dígitos de uma chave.";
inline constexpr const char* kOutroEndereco = "O endereço indicado pelo SAT não é o do próprio SAT.";
inline constexpr const char* kNaoEPdf = "O arquivo do CF-e baixado do SAT não é um PDF.";
inline constexpr const char* kDelimitadorDiferente =
    "O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está diferente do "
    "Delimitador configurado no VidurIdaz, por favor verifique.";
} // namespace TextosSAT
