#pragma once
// The texts of the note form's payables operations.
namespace TextosNotaTitulosPagar {
inline constexpr const char* kClienteNaoFornecedor = "Atenção! Este cliente não é um fornecedor!";
inline constexpr const char* kSemDireitoAlterar =
    "Usuário não possui direitos para alterar este vencimento !";
inline constexpr const char* kSemDireitoExcluir =
    "Usuário não possui direitos para excluir este vencimento !";
inline constexpr const char* kTotalVencimentos = "O total dos vencimentos ( ";
inline constexpr const char* kNaoConfere = " ) não confere com o ";
inline constexpr const char* kValorNota = "valor total da nota ( ";
inline constexpr const char* kFim = " ) !";
inline constexpr const char* kEmpresaNaoPermitida = "Empresa não permitida para este usuário! ";
} // namespace TextosNotaTitulosPagar
