#pragma once
// The title record's texts, shown by the list and the title form, and the title form's text cleaning, as
// plain functions: the title number typed into the header and the names of attachment files.
#include <string>

// The title number as stored: "$", "@", "^", "`", "~", "ª", "´" and "º" become ".", accented vowels lose
// their accent; every other character (also "Ç", "ç", "Ñ", "ñ") stays.
std::string LimpaNumeroTitulo(const std::string& texto);

// A file name: blanks, double quotes and % * , . / : < > ? \ | become "_"; everything else stays.
void Troca_Caracteres_Invalidos(const std::string& texto, std::string& saida);

// The texts the record shows.
namespace TextosTituloPagar {
inline constexpr const char* kCaption = "Título a Pagar";
inline constexpr const char* kAtencao = "Atenção";
inline constexpr const char* kFornecedorInexistente = "Fornecedor inexistente ou inativo!";
inline constexpr const char* kMatricula = "A matrícula informada não pertence a mesma empresa do título!";
inline constexpr const char* kVencimentoMaior = "Data vencimento maior que ";
inline constexpr const char* kDias = " dias!";
inline constexpr const char* kFornecedorInativo = "ATENÇÃO: Este fornecedor está inativo !";
inline constexpr const char* kEntidadeInativa =
    "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";
inline constexpr const char* kInformeContrato = "É necessário informar o contrato !";
inline constexpr const char* kContratoFornecedor = "Este contrato não pertence a este fornecedor !";
inline constexpr const char* kEmpresaNaoPermitida = "Empresa não permitida para este usuário! ";
inline constexpr const char* kLocalNaoPermitido = "Local de Cobrança não permitido para este usuário! ";
inline constexpr const char* kDescontoSemData =
    "Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, "
    "verifique!";
inline constexpr const char* kEspecieNaoPermitida =
    "Espécie de título não permitida para o usuário! Por favor, verifique!";
inline constexpr const char* kEmissaoNaoPermitida = "Data de Emissão não permitida!";
inline constexpr const char* kInformeEntre = " Informe uma data entre ";
inline constexpr const char* kFavorecidoAprovado =
    "Atenção! O Favorecido não pode ser alterado com o Título "
    "Aprovado, caso necessário desfaça o processo de aprovação!";
inline constexpr const char* kExcluirOrigem = "Atenção! Só é permitido excluir Títulos de Origem Notas de "
                                              "Entrada, Contratos, Adiantamentos e Conversão "
                                              "por suas respectivas Telas!";
inline constexpr const char* kExcluirAprovado = "Atenção! Não é permitido excluir um título já aprovado!";
inline constexpr const char* kExcluirVistado = "Atenção! Não é permitido excluir um título já vistado!";
inline constexpr const char* kExcluirReprovado = "Atenção! Não é permitido excluir um título reprovado!";
inline constexpr const char* kTeste = "Teste";
inline constexpr const char* kListaOperadoresValor = "=,<,<=,>,>=,<>";
inline constexpr const char* kListaOperadoresTexto = "Contendo,Iniciado,Finalizado,=,<,<=,>,>=,<>";
} // namespace TextosTituloPagar
