#pragma once
// What the document managers use of the slip window and of the slip-service client, as a
// contract: the window and the client register themselves here when they are built, and
// until then every operation raises the text below that names it.
#include <array>
#include <functional>
#include <string>

#include "platform/db/DB.h"
#include "platform/rtl/Classes.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Forms.h"

enum TOperacaoBoleto { opEnviar, opReenviar, opVisualizar };

inline constexpr const char* kImpressaoBoletoIndisponivel =
    "A impressão de boletos não está disponível nesta versão.";
inline constexpr const char* kPlugBoletoIndisponivel =
    "O envio de boletos pelo serviço PlugBoleto não está disponível nesta versão.";

// The slip window ("Detalhe Nota Faturada"), as the managers drive it.
class IImpressaoBoleto {
public:
    virtual ~IImpressaoBoleto() = default;

    double Empresa = 0;
    // 1 for a return note.
    int NotaDevolucao = 0;
    // 0 opens the merged slips instead of printing them.
    int Imprimir = 1;
    // Not 0: the run stores its slips but prints none (slips made while invoicing).
    int Faturamento = 0;

    // True sends a slip only when none is stored yet.
    virtual void SetEnviaBoletoApenasSeNaoExistir(bool Value) = 0;
    // Generates, previews or sends the slips of the exit notes under key 9 of DURNA.CLAUSULA_IN.
    virtual bool GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel,
                                        bool SomenteGerado) = 0;
    // Prints or previews the stored slip of one receivable title.
    virtual bool ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar) = 0;
    // The newest stored slip PDF of the title, written to the temporary folder; empty on failure.
    virtual std::string carregarBoleto(double SequencialTitulo) = 0;
    // Merges the PDFs and views or prints them by the user's preference.
    virtual bool ImprimeBoletosGerados(const rtl::TStrings& Arquivos) = 0;
    // The trade bills of the notes under key 8, previewed; false when there are none.
    virtual bool ImprimeDuplicatas() = 0;
};

// What the slip window reads of an open document manager: whether it shows, which pages it offers, and
// its progress log.
class IGerenciadorBoleto {
public:
    virtual ~IGerenciadorBoleto() = default;
    virtual bool Mostrando() const = 0;
    virtual bool PaginaNFeVisivel() const = 0;
    virtual bool PaginaNFSeVisivel() const = 0;
    virtual void exibirLog(const std::string& Texto, vcl::TColor Cor) = 0;
};
// The server manager's and the in-process manager's instances, in that order; null where none exists.
using TGerenciadoresBoleto = std::function<std::array<IGerenciadorBoleto*, 2>()>;
void RegistrarGerenciadoresBoleto(TGerenciadoresBoleto Gerenciadores);
std::array<IGerenciadorBoleto*, 2> GerenciadoresBoleto();

using TCriaImpressaoBoleto = std::function<vcl::TInterfaceRef<IImpressaoBoleto>(rtl::TComponent* AOwner)>;
using TEnviarLoteBoletosPlugBoleto = std::function<void(vcl::TForm* Form, db::TDataSet* Titulos,
                                                        db::TDataSet* Observacoes, vcl::TRichEdit* Log)>;
using TGerarPDFBoletoPlugBoleto =
    std::function<void(vcl::TForm* Form, db::TDataSet* Titulos, const std::string& Modulo,
                       vcl::TRichEdit* Log, const std::string& Texto, const std::string& Origem)>;

// Called by the slip window's unit and the slip-service client; an empty function takes the
// registration back.
void RegistrarImpressaoBoleto(TCriaImpressaoBoleto Cria);
void RegistrarPlugBoleto(TEnviarLoteBoletosPlugBoleto Enviar, TGerarPDFBoletoPlugBoleto GerarPDF);

// A new slip window owned by AOwner.
vcl::TInterfaceRef<IImpressaoBoleto> CriaImpressaoBoleto(rtl::TComponent* AOwner);
void EnviarLoteBoletosPlugBoleto(vcl::TForm* Form, db::TDataSet* Titulos, db::TDataSet* Observacoes,
                                 vcl::TRichEdit* Log);
void GerarPDFBoletoPlugBoleto(vcl::TForm* Form, db::TDataSet* Titulos, const std::string& Modulo,
                              vcl::TRichEdit* Log, const std::string& Texto, const std::string& Origem);
