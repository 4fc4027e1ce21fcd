#pragma once
// The customer expedition file: the shipment data of an invoiced note written in the layout the customer
// chose (fixed width, ";", "|" or "," between fields, CSV or JSON) and queued as an e-mail attachment
// for each of the customer's invoicing addresses.
#include <functional>
#include <string>
#include <vector>

#include "platform/db/DB.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/Graphics.h"

// Masks through the database's own TO_CHAR and RPAD.
void formatarNumeroMascara(const std::string& mascara, std::string& resultado, const rtl::Variant& valor);
void formatarDataMascara(const std::string& valor, const std::string& mascara, std::string& resultado);
void completarDireita(const std::string& mascara, const rtl::Variant& valor, std::string& resultado);

// One field of a layout: the column of the shipment data, its caption and its mask.
struct CampoExpedicao {
    std::string campo;
    std::string descricao;
    std::string mascara;
};

// The file's text for every row of `dados` (whose columns are the layout's fields, in order) in the kind
// "F", "P", "I", "T", "E" or "J"; lines end in CR LF. `campoAtual` names the field being written
// (position from 1, " - ", caption) for an error message.
std::string conteudoArquivoExpedicao(db::TDataSet& dados, const std::vector<CampoExpedicao>& campos,
                                     const std::string& formato, std::string& campoAtual);

// The layout's fields in order, each column checked against the shipment-data view.
std::vector<CampoExpedicao> camposLayoutExpedicao(double id_layout);
// The data query's text over checked columns; captions stay out of the SQL.
std::string sqlDadosExpedicao(const std::vector<CampoExpedicao>& campos);

class TArquivoExpedicao {
public:
    std::function<void(const std::string&, vcl::TColor)> exibirLog;
    // The order number of a note (for the auto text's <NUMERO_PEDIDO>).
    std::function<std::string(double id_nota)> numeroPedido;
    // The in-process manager takes the addresses of the note's company's parameters too.
    bool porEmpresa = true;

    int FcontrolaExibicaoMSGExpedicao = 0;
    bool vExisteAutoTexto = false;

    // The notes' query: ID_ENTIDADE_DEST, ID_NOTA_FISCAL, NOME_DEST, CODIGO_EMPRESA, NUMERO_DOCUMENTO.
    void enviarArquivosExpedicao(db::TDataSet& notas);
    void enviarArquivoExpedicao(const std::vector<CampoExpedicao>& campos, const std::string& numero,
                                double empresa, const std::string& nome, double layout, double id_nota,
                                double id_entidade);
    // Writes the file (a new one in the user's private folder) and answers its path.
    std::string gravarArquivoLayoutExpedicao(db::TDataSet& dados, const std::vector<CampoExpedicao>& campos,
                                             const std::string& formato, const std::string& nome);
    // The notification and its attachment, in one transaction.
    void notificarArquivoExpedicaoEmail(const std::string& arquivo, const std::string& endereco,
                                        double empresa, const std::string& numero, double id_nota);
    static bool formatoLayoutExpedicao(std::string& formato, double layout);

private:
    std::string campoAtual_;
};

namespace TextosExpedicao {
inline constexpr const char* kNaoAtivoInicio = "Arquivo Expedição não enviado porque o Layout ";
inline constexpr const char* kNaoAtivoMeio = " parametrizado nas Preferências do Cliente ";
inline constexpr const char* kNaoAtivoFim = " não está Ativo.";
inline constexpr const char* kNaoExpedicaoFim = " não é do tipo Expedição.";
inline constexpr const char* kConfigurando = "Configurando Layout Da Expedição para envio de email...";
inline constexpr const char* kCarregando = "Carregando parâmetros...";
inline constexpr const char* kFinalizado = "Envio de email com o Layout da Expedição finalizado.";
inline constexpr const char* kSemDados =
    "Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por Leitora para envio "
    "do Arquivo por E-mail!";
inline constexpr const char* kSemEmail =
    "Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do documento ";
inline constexpr const char* kFormatoInicio =
    "Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout configurado possui "
    "o campo ";
inline constexpr const char* kFormatoFim =
    " com problema de formato. Por favor, verifique o Cadastro de Layout de Arquivo Expedição/Recepção! ";
inline constexpr const char* kSemAutoTexto =
    "Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi configurado! Por "
    "favor, verifique os Parâmetros Comerciais, aba Faturamento / Arquivo Expedição!";
inline constexpr const char* kErroNotificacao =
    "ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição Verifique: ";
inline constexpr const char* kCampoIndisponivel = "campo inexistente nos dados da expedição";
} // namespace TextosExpedicao
