#pragma once
// What the CF-e SAT client reads from the replies of the SAT manager service, without the service: the
// fields between the delimiters, the error reply and the query's eleven fields; and the client's texts.
#include <string>
#include <vector>

// The reply's fields; a reply without the delimiter (or an empty delimiter) raises kDelimitadorDiferente.
std::vector<std::string> CamposSAT(const std::string& retorno, const std::string& delimitador);
// What follows the `campos`-th delimiter of the reply; "" when it has fewer.
std::string DepoisDoCampoSAT(const std::string& retorno, const std::string& delimitador, int campos);
// A reply holding "EXCEPTION" (any case) is an error: raises a blank and what follows its second delimiter.
void VerificarExcecaoSAT(const std::string& retorno, const std::string& delimitador);

// The query reply: 1 key, 3 status, 5 issue date ("yyyy-mm-dd", given as "dd/mm/yyyy"), 6 time, 7 receipt
// number, 10 description.
struct TConsultaSAT {
    std::string Chave, Stat, DataEmissao, HoraEmissao, NumeroCupom, Descricao;
};
TConsultaSAT LerConsultaSAT(const std::string& retorno, const std::string& delimitador);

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
