#pragma once
// E-mail notifications: the module queues them in DURNA.NOTIFICACAO (attachments in NOTIFICACAO_ANEXO) for a
// sender outside it. The records a caller fills, and the composer window that fills them for the user.
#include <cstdint>
#include <memory>
#include <string>

#include "forms/frame/U_Notify.dfm.h"
#include "frame/C_Form5.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/cxGrid.h"

class TTag : public rtl::TObject {
public:
    std::string ClassName() const override { return "TTag"; }
    rtl::Variant variavel;
    rtl::Variant valor;
};

class TAnexo : public rtl::TObject {
public:
    std::string ClassName() const override { return "TAnexo"; }
    std::string nomeArquivo;
    std::string caminhoArquivo;
    std::string tamanhoArquivo;
    double idEntidade = 0; // 0: every recipient
};

class TEntidade : public rtl::TObject {
public:
    TEntidade();
    std::string ClassName() const override { return "TEntidade"; }
    rtl::Variant idEntidade;
    std::unique_ptr<rtl::TStringList> ListaTags; // owns its TTag objects

    // The entity owns the tag from here on.
    void adicionarTag(TTag* tag);
    void adicionarTag(const rtl::Variant& variavel, const rtl::Variant& valor);
};

class TNotificacoes : public rtl::TObject {
public:
    TNotificacoes();
    std::string ClassName() const override { return "TNotificacoes"; }
    rtl::Variant chave, tabela, remetente, destinatario, assunto, mensagem, nome, codigoEmpresa, idProcesso;
    std::unique_ptr<rtl::TStringList> ListaAnexos; // names with their TAnexo; the list owns them
    std::unique_ptr<TEntidade> Entidade;
};

namespace Notify {
// The address rule of the composer.
bool ValidaEmail(const std::string& email);
// "1024 bytes", "1 Kb", "1,5 Mb", "2 Gb".
std::string FormataTamanhoArquivo(int64_t bytes);
// Every occurrence of each tag's text, in any letter case, replaced by its value, tags in list order.
std::string SubstituiVariavelMensagem(const rtl::TStrings& ListaTags, const std::string& mensagemOriginal);
// The e-mail type of a notification process: "FI", "CP", or "" for every type.
std::string TipoEmailDoProcesso(double idProcesso);
// Files the composer lets the desktop open: documents and pictures, never programs or scripts.
bool TipoDocumento(const std::string& arquivo);
} // namespace Notify

class TF_Notify : public TF_Single_Form5, public TF_Notify_Components {
public:
    explicit TF_Notify(rtl::TComponent* AOwner);
    ~TF_Notify() override;
    std::string ClassName() const override { return "TF_Notify"; }

    TNotificacoes* notificacoes = nullptr;

    bool notificar(rtl::TStrings& pListaNotificacoes);
    void gerenciarNotificacoes(double idTipoProcesso, const std::string& tabela, rtl::TStrings& ListaEntidade,
                               double vCodigoEmpresa, bool vExibiListaAnexos);
    bool adicionarAnexo(const TAnexo& anexo, double idEntidade);
    void removerAnexo(const std::string& arquivo);
    bool validarListaDeEmail(rtl::TStrings& pListaNotificacoes);
    void alimentarGridDestinatario(rtl::TStrings& ListaEntidade);
    void alimentarListaNotificacoes();
    std::string SubstituiVariavelMensagem(const rtl::TStrings& ListaTags,
                                          const std::string& mensagemOriginal);
    std::string getTamanhoArquivoFormatado(const std::string& Caminho);
    int64_t TamanhoArquivoBytes(const std::string& arquivo);

    void B_ModeloClick(rtl::TObject* Sender);
    void B_EmailClick(rtl::TObject* Sender);
    void b_SelecionarTodosClick(rtl::TObject* Sender);
    void b_DesmarcarTodosClick(rtl::TObject* Sender);
    void b_InverterSelecaoClick(rtl::TObject* Sender);
    void B_AnexarClick(rtl::TObject* Sender);
    void B_RemoverClick(rtl::TObject* Sender);
    void lbAnexosDblClick(rtl::TObject* Sender);
    void B_EnviarClick(rtl::TObject* Sender);

    // What the composer works with; the entity list stays the caller's.
    const rtl::TStringList& ListaAnexos() const { return listaAnexos; }
    const rtl::TStringList& ListaNotificacoes() const { return listaNotificacoes; }

private:
    void GravaEmailsEntidade(rtl::TStrings& pListaNotificacoes);
    // Queues one notification and its attachments in one transaction.
    void GravaNotificacao(TNotificacoes& n);
    void MarcaDestinatarios(int valor); // 0, 1, or -1 to invert

    double idProcesso = 0;
    double codigoEmpresa = 0;
    std::string vTabela;
    rtl::TStringList listaAnexos; // owns its TAnexo
    rtl::TStrings* ListaEntidades = nullptr;
    rtl::TStringList listaNotificacoes; // owns its TNotificacoes
};

extern TF_Notify* F_Notify;
