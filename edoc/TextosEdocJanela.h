#pragma once
// The texts of the e-document manager window and its tabs; and the step another part of the module
// registers, which a program without that part answers "not available" for.
#include "edoc/U_GerenciadorEdoc.h"

namespace TextosEdocJanela {
inline constexpr const char* kIdentificadorNotaEntrada = "Ex_F_Nota_Entrada_Novo";
inline constexpr const char* kIndisponivel = "Esta operação não está disponível nesta versão.";
inline constexpr const char* kSemDocumento =
    "Não foi encontrado nenhum documento eletrônico a ser gerenciado";
inline constexpr const char* kSemDocumentoProprio = "Nenhum documento eletrônico (Próprio) a ser gerenciado";
inline constexpr const char* kSemDocumentoViagem = "Nenhum documento eletrônico a ser gerenciado";
inline constexpr const char* kApenas50 = "Deseja selecionar apenas as 50 primeiras NFe´s ?";
inline constexpr const char* kChaveAdquirente =
    "Não foi possível transmitir a nota. Para faturamentos do tipo Remessa por Conta e Ordem é necessário "
    "informar a Chave de Acesso da Nota de Venda do Adquirente no Fechamento do Romaneio e Fechar a Remessa.";
inline constexpr const char* kEnvioNFCe =
    "Atenção! Operação não permitida. O envio de documento NFC-e deve ser feito pelo PDV!";
inline constexpr const char* kResolverNFCe =
    "Atenção! Operação não permitida. Resolver documento NFC-e deve ser feito pelo PDV!";
inline constexpr const char* kEnvioSemControle =
    "Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle.";
inline constexpr const char* kCancelamentoSemControle =
    "Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! Processo sem Controle.";
inline constexpr const char* kResolverSemControle =
    "Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle.";
inline constexpr const char* kAvisoPais =
    "Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.";
inline constexpr const char* kSelecioneNota = "Atenção! Selecione uma nota para prosseguir! ";
inline constexpr const char* kObservacaoSemNota = "Selecione uma nota para prosseguir!";
inline constexpr const char* kObservacaoSemCTe = "Selecione um conhecimento para prosseguir!";
inline constexpr const char* kObservacaoCTeDigitacao =
    "Somente é permitido alterar observações de conhecimento de transporte em digitaçao!";
inline constexpr const char* kObservacaoSemMDFe = "Selecione um mdfe para prosseguir!";
inline constexpr const char* kObservacaoMDFeDigitacao =
    "Somente é permitido alterar observações de MDFe em digitaçao!";
inline constexpr const char* kObservacaoDigitacao =
    "Somente é permitido alterar observações de notas fiscais em digitaçao!";
inline constexpr const char* kMaximo50 = "Atenção! Envio não permitido, selecione no máximo 50 NFe´s";
inline constexpr const char* kSomenteDigitacao =
    "Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso tenha NFe em "
    "Processamento.";
inline constexpr const char* kSomenteProcessamento =
    "Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o botão enviar caso tenha NFe em "
    "Digitação.";
inline constexpr const char* kInformeMotivo = "Atenção! Informe o motivo da Contingência para prosseguir! ";
inline constexpr const char* kResolveNormal =
    "Atenção! Somente é possível utilizar o Resolve no modo Normal!";
inline constexpr const char* kContingenciaModoNormal =
    "A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique";
inline constexpr const char* kIntervaloEPEC = "Intervalo para o Controle de Contingência EPEC não "
                                              "configurado nos Parametros da NFe. Por favor Verique!";
inline constexpr const char* kPendentesEPEC = "Documentos em Contingência não Autorizados: %s (Transmitir)";
inline constexpr const char* kCertificadoNaoEncontrado = "Data de Validade do Certificado não encontrada!";
inline constexpr const char* kCertificadoErro =
    "Não foi possível localizar o certificado digital. Favor verifique o parâmetro \"caminho do "
    "certificado\"!";
inline constexpr const char* kCertificadoErroManager =
    "Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!";
inline constexpr const char* kFSDADesabilitado =
    "O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais.";
inline constexpr const char* kSemParametrosComerciais =
    "Parâmetros Comerciais não encontrados para a empresa ";
inline constexpr const char* kMudarModo = "Deseja realmente mudar o Modo de Transmissão?";
inline constexpr const char* kErroModo =
    "Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!";
inline constexpr const char* kInformeMotivoModo = "Informe o Motivo da Contingência.";
inline constexpr const char* kModoAlteradoContingencia =
    "Modo de Emissão alterado com sucesso para Contingência ";
inline constexpr const char* kModoAlterado = "Modo de Emissão alterado com sucesso para ";
inline constexpr const char* kExportarSituacao =
    " selecionada(s) não podem ser exportadas! Somente é permitido "
    "exportar XML de notas fiscais Autorizadas ou Canceladas! ";
inline constexpr const char* kEmailSituacao =
    " selecionada(s) não é permitido envio de email! Somente é "
    "permitido enviar e-mail de notas fiscais Autorizadas ou Canceladas! ";
inline constexpr const char* kImpressaoSituacao =
    " pois somente é permitido a impressão de Documentos de notas fiscais Autorizadas ou Emitidas em "
    "Contingência! ";
inline constexpr const char* kReenviarEmail = "Deseja reenviar o email da nota Fiscal eletrônica?";
inline constexpr const char* kReenviarEmailBoletos =
    "Deseja reenviar o email dos boletos das nota Fiscal eletrônica?";
inline constexpr const char* kExportarXml = "Deseja realmente Exportar o XML?";
inline constexpr const char* kXmlGerado = "Xml gerado com Sucesso no caminho: ";
inline constexpr const char* kFaltaDesenvolver = "Falta Desenvolver!";
inline constexpr const char* kInutilizacaoCTe =
    "A partir de 24/04/2023 para ambientes de homologação e 26/06/2023 para ambientes de produção o serviço "
    "de "
    "Inutilização de CT-e será desativado pela SEFAZ conforme Norma Técnica 2023.001";
inline constexpr const char* kSelecioneMDFe = "Selecione um MDFe para processeguir!";
inline constexpr const char* kSelecioneCTe = "Selecione um CTe para prosseguir!";
inline constexpr const char* kDesfazerMDFe =
    "Somente é permitido Desfazer o faturamento de MDFe´s em digitaçao!";
inline constexpr const char* kDesfazerCTe =
    "Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!";
inline constexpr const char* kDesfazerNFe =
    "Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!";
inline constexpr const char* kDesfazerPergunta =
    "Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?";
inline constexpr const char* kDesfazerReentrega =
    "Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?";
inline constexpr const char* kDesfazerRemessa =
    "Atenção! Este Romaneio possui Remessa por Conta e Ordem fechada.\rÉ necessário \"desfazer o "
    "fechamento\" "
    "da Remessa por Conta e Ordem desse romaneio para cancelar o faturamento.";
inline constexpr const char* kProcessamentoConcluido = "Processamento Concluído!";
inline constexpr const char* kErroWebhooks = "Erro ao comunicar com o WebHooks ";
inline constexpr const char* kExportarXmlErro = "Problemas ao exportar XML!";
inline constexpr const char* kEPEC468 =
    "Por Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional "
    "e Realize a Trasmissão da NFe Novamente.";
} // namespace TextosEdocJanela

// A window or step another part of the module registers at start-up; a program that leaves that part
// out answers "not available" here.
template <class F> const F& registrada(const F& passo) {
    if (!passo)
        throw EFuncaoIndisponivel(TextosEdocJanela::kIndisponivel);
    return passo;
}

namespace TextosEnvioCTe {
inline constexpr const char* kSelecioneCTe = "Atenção! Selecione um CTe para prosseguir! ";
inline constexpr const char* kEnvioCTeSituacao = "Atenção! Somente é permitido enviar CTe fechado e em "
                                                 "Digitação!\rUtilize o botão resolver caso tenha CTe em "
                                                 "Processamento.";
inline constexpr const char* kResolverCTeSituacao =
    "Atenção! Somente é permitido resolver CTe em Processamento!\rUtilize o botão enviar caso tenha CTe em "
    "Digitação.";
inline constexpr const char* kCTeNFeNaoAutorizada =
    "Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\rVerifique: \r";
inline constexpr const char* kCTeResolvido = "CTe Resolvido, faça as correções e transmita novamente";
inline constexpr const char* kFormaEmissaoCTe = "Problemas ao setar a forma de Emissão do CTe! ";
inline constexpr const char* kDesfazerFaturamentoCTe =
    "Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?";
} // namespace TextosEnvioCTe

namespace TextosAverbacaoCTe {
inline constexpr const char* kSemControle =
    "Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem Controle.";
inline constexpr const char* kIniciando = "Iniciando processo de Averbação Seguro CTe...";
inline constexpr const char* kOperacaoCancelamento = "Cancelamento Averbação";
inline constexpr const char* kOperacaoAverbado = "Averbado";
inline constexpr const char* kPrefixo = "Averbação Seguro. CTe ";
inline constexpr const char* kComSucesso = " com Sucesso! Protocolo Averbação: ";
inline constexpr const char* kTesteSucesso = " Averbado com Sucesso! Protocolo Averbação: ";
inline constexpr const char* kErro = ". Erro: ";
} // namespace TextosAverbacaoCTe

namespace TextosEdocServidor {
inline constexpr const char* kNumeracaoAutomatica =
    "Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r      automática ativa no "
    "ManagerEdoc.";
inline constexpr const char* kEntradaDevolucao =
    "Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!";
inline constexpr const char* kFalhaComunicacao =
    "Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo. [";
inline constexpr const char* kCamposLote =
    "nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,"
    "dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario";
inline constexpr const char* kCamposChave = "nprotenvio,chave,cstat,motivo,situacao,envemail,email,"
                                            "dtCancelamento,dtAutorizacao,numero,serie,nprotcanc";
inline constexpr const char* kNumeracaoAutomaticaCTe =
    "Atenção! Operação não permitida!\r    O ducumento CT-e está com numeração\r      automática ativa no "
    "ManagerEdoc.";
inline constexpr const char* kCamposLoteCTe =
    "nprotenvio,chave,cstat,xmotivo,situacao,envemail,emailtomador,dtCancelamento,dtAutorizacao,nct,serie,"
    "nprotcanc,xmlcteautorizado";
inline constexpr const char* kCamposChaveCTe = "nprotenvio,chave,cstat,motivo,situacao,envemail,emailtomador,"
                                               "dtCancelamento,dtAutorizacao,numero,serie";
inline constexpr const char* kDescarteCTe = "Problemas ao descartar CTe do Manager e-Doc!";
inline constexpr const char* kSemDocumentoTX2 =
    "CTe sem documento para enviar: a conferência dos campos falhou.";
inline constexpr const char* kParalisadoMomentaneamente = "SEFAZ: Serviço paralizado Momentaneamente";
inline constexpr const char* kParalisadoSemPrevisao = "SEFAZ: Serviço paralizado sem Previsão";
} // namespace TextosEdocServidor
