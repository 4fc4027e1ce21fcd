#pragma once
// What a tab of the e-document manager (NF-e, load list, order, CT-e, trip, MDF-e, NFS-e) reaches of the
// window: its controls as the resource declares them, the routine table of the action row, the log box,
// the button row, the selection, the company's parameters, the transport and the few window services a
// tab calls. Both managers implement it; each tab is a class over one of these.
#include <functional>
#include <memory>
#include <string>

#include "forms/edoc/window/C_eDoc.dfm.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Graphics.h"

struct TRetornoManager;
struct CancellationAnswer;
class TManagerAPI;

// The kinds of document an action button reaches, by the tab showing.
enum class TipoDocumentoEdoc { NFe, CTe, MDFe, NFSe };
// The actions of the button row, each with its dispatcher.
enum class OperacaoEdoc {
    Envia,
    Resolve,
    AtualizaStatus,
    ReenviaEmail,
    Imprime,
    Cancela,
    ExportaXml,
    Preview,
    Inutiliza,
    AlteraModo
};

class IContextoAbaEdoc {
public:
    virtual ~IContextoAbaEdoc() = default;

    // The window: its controls, and the owner of the dialogs a tab opens.
    virtual const TF_eDocBase_Components& Controles() const = 0;
    virtual vcl::TForm& Janela() = 0;
    // The routine of an action for a kind, in the window's table of the action row.
    virtual void registrarRotina(OperacaoEdoc operacao, TipoDocumentoEdoc tipo,
                                 std::function<void()> rotina) = 0;

    // The log box; an error of a send or resolve step (the selection again, the text in red).
    virtual void exibirLog(const std::string& texto, vcl::TColor cor) = 0;
    virtual void exibirLogRetorno(const TRetornoManager& retorno, const std::string& prefixo) = 0;
    virtual void registrarFalha(db::TDataSet& query, const std::string& texto) = 0;
    // The button row.
    virtual void habilitaBotoes(bool habilitar, bool manterExtras) = 0;
    // The selection: the ticks again, the current row's number and key into the list, the checks of a send
    // ("E") or a resolve ("R"), the tab's only page showing.
    virtual void restaurarSelecao(db::TDataSet& dataset) = 0;
    virtual void atualizarDadosNFeGrid(db::TDataSet& query) = 0;
    virtual bool verificaSelecaoEnvio(const std::string& operacao) = 0;
    virtual void mostrarSomenteAba(vcl::TTabSheet* aba) = 0;

    // The company's parameters (Q_Parametros), the sales parameters, the reasons and the certificate.
    virtual db::TQuery& Parametros() = 0;
    virtual bool carregarParametrosVendas() = 0;
    virtual void carregarMotivosContingencia(const std::string& lista) = 0;
    virtual void VerificaVencimentoCertificado(const std::string& tipo) = 0;
    virtual bool verificarCertificadoVencido(const std::string& retorno) = 0;
    // The transport: the document-manager server's client.
    virtual TManagerAPI& Servidor() = 0;

    // After a send: the slips of the authorised notes.
    virtual void processarBoletosFaturamento(db::TDataSet& query) = 0;
    // The cancel button's road: the note a cancellation acts on (null after the warning), the checks, the
    // question, the dialog and each note through `cancelarNota`; the last dialog's answer.
    virtual std::unique_ptr<db::TQuery> notaCancelavel(double id_nota_fiscal, bool nativo) = 0;
    virtual void cancelarNotasSelecionadas(const std::function<db::TDataSet*()>& selecionar,
                                           const std::function<void(db::TDataSet& nota)>& cancelarNota,
                                           int32_t imprime, const char* pergunta,
                                           const std::function<void()>& depois) = 0;
    virtual CancellationAnswer& RespostaCancelamento() = 0;
};
