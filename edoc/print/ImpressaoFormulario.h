#pragma once
// The texts of notes printed on the pre-printed form and of their cancellation.
#include <string>

namespace TextosFormulario {
inline constexpr const char* kFormulario = "Custom";
inline constexpr const char* kSelecione = "Atenção! Selecione uma nota para prosseguir! ";
inline constexpr const char* kMaximo = "Atenção! Envio não permitido, selecione no máximo 50 Notas";
inline constexpr const char* kSomenteDigitacao = "Atenção! Somente é permitido imprimir Notas em Digitação!";
inline constexpr const char* kConfirmaCancelamento = "Deseja realmente Cancelar esta(s) Nota(s)?";
inline constexpr const char* kProblemaSituacao = "Problemas ao setar a situação da Nota para Impressa! ";
inline constexpr const char* kSomenteImpressa = "Atenção! Somente é permitido cancelar uma nota fiscal "
                                                "eletrônica na situação \"Impressa\"!";
inline constexpr const char* kErroCancelamento =
    "Ocorreu um erro durante o cancelamento da Nota.\rVerifique a mensagem destacada em vermelho no campo "
    "\"\"Progresso\"\" !";
// "Layout não cadastrado na Categoria " + the category + "! Por favor, verifique!"
std::string layoutNaoCadastrado(const std::string& categoria);
} // namespace TextosFormulario
