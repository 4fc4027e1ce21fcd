/*
 * Holds ready-made Portuguese texts as inline constexpr pointers to literals, so the units that
 * include them share one definition and nothing has to be linked. Most are whole sentences for a
 * message box, a few are bare labels, and one warning is split in two halves around a value. None
 * has a format placeholder, so a variable part must be joined on by the caller. The accented
 * letters stand directly in the source, so saving it in another encoding changes the bytes the
 * user sees.
 */
#pragma once
// The messages and captions of the supply-item form and its pages.

namespace TextosNotasEntradaDetalheItem {
inline constexpr const char* kCaption = "Detalhes Item Entrada - Suprimentos";
inline constexpr const char* kRetencaoSemTipos =
    "Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço do item da Nota de Entrada!";
inline constexpr const char* kLoteDivergente = "Quantidade da Nota divergente da Quantidade do Lote!";
inline constexpr const char* kQuantidadeEstoque = "Quantidade de estoque deve ser maior que ZERO !";
inline constexpr const char* kFabricanteNaoCadastrado = "Código Material Fornecedor não Cadastrado !";
inline constexpr const char* kAlmoxarifado = "Almoxarifado não cadastrado ou inativo no Sistema !";
inline constexpr const char* kNotaRemessa = "Atenção! Nota Remessa não localizada. Por favor verifique.";
// Covers one direction of the change, from a single-phase ICMS situation to another kind;
// kOutraParaMonofasica covers the reverse. Keep the two apart, since each names the situation the
// item has now.
inline constexpr const char* kMonofasicaParaOutra = "Não é possível gravar! A Situação Tributária de ICMS "
                                                    "deste item é de Tributação Monofásica e não pode ser "
                                                    "modificada para outra que não seja do mesmo tipo!";
inline constexpr const char* kOutraParaMonofasica =
    "Não é possível gravar! A Situação Tributária de ICMS deste item NÃO é de Tributação Monofásica e não "
    "pode ser "
    "modificada para uma que seja do tipo Monofásico. A alteração deve ser feita para uma situação "
    "tributária do "
    "mesmo tipo.";
inline constexpr const char* kTroca015 =
    "Não é permitido alterar a situação Tributária do item quando ela reflete no Valor Total da Nota!.";
inline constexpr const char* kSitIbsCbsNaoEncontrada = "Situação Tributária IBS/CBS não encontrada!";
inline constexpr const char* kClassIbsCbsNaoEncontrada = "Classificação Tributária IBS/CBS não encontrada!";
inline constexpr const char* kContaContabil = "Conta Contábil";
inline constexpr const char* kReprocessaBase =
    "Este item sofreu alterações que poderão refletir nos campos Base de Cálculo de ICMS e Valor Imposto! "
    "Deseja reprocessar o valor destes campos? ";
inline constexpr const char* kRecalculaDifal =
    "Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.";
inline constexpr const char* kSituacaoInvalida = "Informe uma situação tributária válida";
inline constexpr const char* kCfopInexistente = "CFOP inexistente !";
// This refusal and the two after it, kCfopExportacao and kCfopFora, match the three cases that
// TF_ItemNotaComum::VerificaEstadosCFOP tells apart; that method receives its texts as parameters.
inline constexpr const char* kCfopDentro = "Não pode utilizar esta CFOP, pois não é de Dentro do Estado!";
inline constexpr const char* kCfopExportacao =
    "Não pode utilizar esta CFOP, pois não é Exportação/Importação !";
inline constexpr const char* kCfopFora = "Não pode utilizar esta CFOP, pois não é Fora do Estado!";
// Ends in a space because the CFOP code follows, and kCreditoCfopFim starts with the exclamation
// mark that closes the sentence: with code 1102 the joined text ends in "CFOP 1102! Por favor,
// verifique!".
inline constexpr const char* kCreditoCfopInicio = "É necessário parametrizar a Base de Crédito e o Tipo de "
                                                  "Crédito no cadastro de Natureza de Operação, para o "
                                                  "CFOP ";
inline constexpr const char* kCreditoCfopFim = "! Por favor, verifique!";
inline constexpr const char* kSituacaoIbsCbsNaoInformada = "A Situação Tributária não foi informada.";
inline constexpr const char* kEmpenho = "Empenho";
inline constexpr const char* kTipoImpostoNaoEncontrado = "Código tipo imposto informado não foi encontrado.\r"
                                                         " Verifique o cadastro de Tipo Imposto!";
} // namespace TextosNotasEntradaDetalheItem
