#pragma once
// The slip window ("Detalhe Nota Faturada"): never shown in normal use. The document managers create it,
// fill the selection keys, set its fields and call its operations: the generation run over the open
// receivables of the chosen notes or titles, the stored slips, the slip e-mail and the trade bills.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "forms/slips/window/U_EdocImpressaoBoleto.dfm.h"
#include "frame/C_Filter.h"
#include "platform/rtl/Variant.h"
#include "slips/SlipWindow.h"
#include "slips/gbCobranca.h"
#include "slips/window/U_CobreBemX.h"
#include "slips/window/U_LinhaBoleto.h"
#include "slips/window/U_MapeamentoBoleto.h"

namespace TextosImpressaoBoleto {
inline constexpr const char* kSemBoletos = "Não há boletos a serem impressos!";
inline constexpr const char* kSemBanco1 = "O título referente a nota ";
inline constexpr const char* kSemBanco2 = " não esta relacionado a nenhum banco!";
inline constexpr const char* kSemConta =
    "Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!";
inline constexpr const char* kNaoAutorizada = "Atenção! Não é permitido gerar Boleto de Títulos a Receber "
                                              "originados de Notas de Saída não autorizada!";
inline constexpr const char* kNenhumBoleto = "Nenhum Boleto a Ser Impresso!";
inline constexpr const char* kSemParametrosNotificacao =
    "Esta empresa não está com parâmetros de Notificação configurados.";
inline constexpr const char* kAtencaoSemParametrosNotificacao =
    "ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados.";
inline constexpr const char* kSemRemetente =
    "É necessário informar o email do remetente(Processo Notificação 1) para a NFe ";
inline constexpr const char* kSemDestinatario =
    "É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) para a NFe ";
inline constexpr const char* kSerie = " série ";
// Said where the source names no text of its own.
inline constexpr const char* kFaixaEsgotada =
    "O boleto do título %s não foi gerado: a faixa de nosso número da conta acabou.";
inline constexpr const char* kDivergenciaHomologacao =
    "Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!";
inline constexpr const char* kCobreBemXIndisponivel =
    "O gerador de boletos CobreBemX não está disponível nesta versão: o boleto do título %s não foi gerado.";
inline constexpr const char* kErroBoletoGravado = "Não foi possível ler o boleto gravado do título %s: %s";
} // namespace TextosImpressaoBoleto

class TF_eDocImpressaoBoleto : public TFilter,
                               public TF_eDocImpressaoBoleto_Components,
                               public IImpressaoBoleto {
public:
    explicit TF_eDocImpressaoBoleto(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_eDocImpressaoBoleto"; }

    double ID_SERASA_PEFIN_ITEM = 0;
    bool ImpressaoBoletoPelaTelaTituloReceber = false;
    bool VDivergenciaHomologacao = false;
    std::string V_PostoAgencia, V_DadosAgenciaBoleto, V_ObservacaoBoleto;
    std::string sql_boleto_laser, sql_boleto_avulso;
    rtl::Variant Banco_Correspondente, conta_correspondente;
    double banco_NN = 0, sequencial_conta = 0;
    TgbTitulo* gbBoleto = nullptr; // owned by the form

    void SetEnviaBoletoApenasSeNaoExistir(bool Value) override;
    bool GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel,
                                bool SomenteGerado) override;
    bool ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar) override;
    std::string carregarBoleto(double SequencialTitulo) override;
    bool ImprimeBoletosGerados(const rtl::TStrings& Boletos) override;
    bool ImprimeDuplicatas() override;

    bool GerarBoleto(const std::string& Origem, const std::string& Operacao, int OpcaoValor,
                     rtl::TDateTime DataBase, const std::string& Justificativa, bool regerar, bool Enviar,
                     bool SomenteLinhaDigitavel, bool SomenteGerado);
    bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, const std::string& Caminho, bool Enviar);
    bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar);

    void FormCreate(rtl::TObject* Sender);
    void FormShow(rtl::TObject* Sender);
    void b_SairClick(rtl::TObject* Sender);
    // Numbers and prints (or, with Imprimir 0, previews) the slip of every title of the notes under key 9,
    // straight from the slip layouts: nothing is stored or e-mailed.
    void B_ImpressaoLaserClick(rtl::TObject* Sender);

private:
    struct TBoletoGerado;
    // Shows the message and ends the run silently, or raises it with ImpressaoBoletoPelaTelaTituloReceber.
    [[noreturn]] void reportar(const std::string& Mensagem);
    // The same where the dialog words the message as `Aviso`.
    [[noreturn]] void reportar(const std::string& Mensagem, const std::string& Aviso);
    // Keeps what the last observation filled held, as the outside generator's next title reads it.
    void lembrarObservacao(const TObservacaoPreenchida& Preenchida);
    bool ExisteBoletoGerado(double SequencialTitulo);
    std::string GerarNossoNumero();
    // Opens the slip query on one selection block and the company's parameters from its first row;
    // reports an empty selection or a first title without bank or account.
    void abrirConsulta(bool Avulso, const std::string& Criterio, const std::string& Ordem,
                       rtl::TDateTime DataBase, int OpcaoValor, bool SupplierSemBanco);
    // The current title's agency, range check, slip number and charging parameters; false when the range
    // has no number left. The outside generator's accounts end the run here.
    bool numerarTitulo();
    TContextoMapeamento contextoMapeamento(const TLinhaBoleto& Linha, int OpcaoValor);
    // The PIX charge request of the current title from its charging parameters.
    void preencherEmissaoQrCode(const TLinhaBoleto& Linha, bool Laser);
    // The outside generator's slip of the current title; its failures end the run.
    void gerarBoletoCobreBemX(const TLinhaBoleto& Titulo);
    // Generates the current title's slip; false when the title was skipped. The path is set when stored.
    bool gerarTitulo(const std::string& Origem, int OpcaoValor, const std::string& Justificativa,
                     bool EnviarEmail, bool& ImprimirNoFinal, bool& Resultado, std::string& Caminho,
                     rtl::TStrings& Mensagens);
    // False when, the run not regenerating, another user stored the title's slip since the run looked.
    bool GravarBoleto(const std::string& Caminho, const std::string& Origem, double Titulo, double Valor,
                      const std::string& Justificativa, const std::string& LinhaDigitavel,
                      const std::array<std::string, 8>& Instrucoes, const std::string& LocalPagamento,
                      const rtl::TStrings& Mensagens, const std::array<std::string, 5>& Pix);
    void avisarGerenciador(const std::string& Texto);

    int FEnviaBoletoApenasSeNaoExistir = 0;
    // The current title is regenerated even though a slip is stored.
    bool FRegerar = false;
    std::string Metodo_Faturamento, Calculo_Mora, Calculo_Multa;
    std::string NumeroBoletoTitulo;
    double Seq_Titulo = 0, Codigo_Banco = 0;
    int ObservacaoValorAbatimento = 0, ObservacaoDiasProtesto = 0;
    // The outside generator's object of the last run that used it.
    std::unique_ptr<ICobreBemX> CobreBemX;
};

extern TF_eDocImpressaoBoleto* F_eDocImpressaoBoleto;

// Registers the window with the slip contract, so the managers' slip calls reach it.
void RegistraImpressaoBoleto();
