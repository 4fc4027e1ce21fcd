#pragma once
// The texts the title form's cost, occurrence and attachment pages show.
namespace TextosSubregistrosTitulo {

// Costs.
inline constexpr const char* kSemPermissao = "Usuário não possui permissão para ";
inline constexpr const char* kDistribuicao = " a Distribuição Financeira !";
inline constexpr const char* kDistribuicaoAprovados =
    " a Distribuição Financeira de Títulos Aprovados ou Vistados !";
inline constexpr const char* kFaltam = "Atenção! Faltam ";
inline constexpr const char* kADistribuir = " a serem distribuídos na apuração dos custos!!!";
inline constexpr const char* kEmpenhoUsuario = "Empenho Inexistente ou não permitido para o usuário!";
inline constexpr const char* kContaUsuario = "Conta Contábil Inexistente ou não permitida para o usuário!";
inline constexpr const char* kObjetoUsuario = "Objeto Custo Inexistente ou não permitido para o usuário!";
inline constexpr const char* kObjetoUsuarioConta =
    "Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique no "
    "Plano de Contas Unificado, aba Objeto Custo!";
inline constexpr const char* kEmpenhoObjeto =
    "Empenho não cadastrado ou não permitido para o objeto de custo!";
inline constexpr const char* kContaObjeto =
    "Conta Contábil não cadastrada ou não permitida para o objeto de custo!";
inline constexpr const char* kObjetoNaoCadastrado =
    "Objeto Custo não cadastrado ou não permitido para o usuário!";
inline constexpr const char* kGrupo =
    "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !";
inline constexpr const char* kPrazoMinimo = "O prazo de vencimento deve ser maior que ";
inline constexpr const char* kDias = " dias!";
inline constexpr const char* kObjetoConta =
    "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ";
inline constexpr const char* kContaInvalida =
    "Conta Contábil inválida ou não visível no Módulo Financeiro! É "
    "necessário configurá-la no cadastro de Plano de Contas! ";
inline constexpr const char* kNotaEntrada =
    "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de "
    "Entrada, é necessário ajustar a Distribuição Financeira da Nota!";
inline constexpr const char* kErroGeracao = "Erro ao atualizar a Distribuição Financeira. (";
inline constexpr const char* kRateioTotal = "O total do rateio custo ( ";
inline constexpr const char* kRateioNaoConfere = " ) não confere com o ";
inline constexpr const char* kRateioValor = "valor do título ( ";
inline constexpr const char* kRateioFim = " ) !";
inline constexpr const char* kIncluiRateio = "Deseja incluir a Distribuição Financeira com base na Tabela ";

// Occurrences.
inline constexpr const char* kOcorrenciaNaoPermitida = "Operação não permitida! Usuário: ";
inline constexpr const char* kSemPermissaoOcorrencia = ", não tem permissão na oocorrencia a pagar: ";
inline constexpr const char* kVerifique = ".  Por favor, verifique!";
inline constexpr const char* kInformeComplemento = "Por Favor informe o Complemento!";
inline constexpr const char* kExcluirOcorrencia = "Usuário não possui permissão para excluir a Ocorrência !";
inline constexpr const char* kSemPermissaoExcluir =
    ", não tem permissão na Ocorrência à pagar.  Por favor, verifique!";
inline constexpr const char* kLogistica =
    "Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (";
inline constexpr const char* kLogisticaFim =
    "). Por favor, efetue a exclusão pela tela de Ocorrência de Logística.";
inline constexpr const char* kVencimentoFixo =
    "Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias "
    "Fixo. Por favor verifique.";
inline constexpr const char* kOrdemExclusao =
    "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser "
    "excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser "
    "excluída.";

// Attachments.
inline constexpr const char* kAnexarArquivo =
    "OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.";
inline constexpr const char* kDescricaoArquivo =
    "OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.";
inline constexpr const char* kTamanhoArquivo = "Arquivo ultrapassa o tamanho de 25MB permitido!";
inline constexpr const char* kNotaSemAnexos = "ATENÇÃO! A Nota Fiscal selecionada não possue anexos.";
inline constexpr const char* kAbrirExecutavel = "O arquivo \"%s\" é um programa ou script. Deseja abri-lo?";
inline constexpr const char* kFalhaAbrir = "Não foi possível abrir o arquivo \"%s\".";
inline constexpr const char* kSemBaseTitulo = "A conexão do título não está disponível.";
inline constexpr const char* kFalhaModificar = "Não foi possível modificar o anexo: ";

} // namespace TextosSubregistrosTitulo
