#pragma once
// The texts the bank register's windows show: the bank list and edit window, the bar-code types and their
// field layouts, the copy dialog and the statement histories.

namespace BancoTextos {
inline constexpr const char* Advertencia = ".:: Advertência ::.";
inline constexpr const char* Confirmacao = ".:: Confirmação ::.";
inline constexpr const char* Informacao = ".:: Informação ::.";
inline constexpr const char* NenhumTipoExcluir =
    "Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!";
inline constexpr const char* NenhumTipoCopiar =
    "Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!";
inline constexpr const char* ExistemCampos =
    "Existem registros de campos para esse tipo de CodBar.\nDeseja excluir eles para poder continuar?";
inline constexpr const char* TipoPadraoExiste =
    "Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco.";
} // namespace BancoTextos

namespace TipoCodBarTextos {
inline constexpr const char* NomeCampoInvalido = "Nome de Campo Inválido!";
} // namespace TipoCodBarTextos
