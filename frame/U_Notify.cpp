/*
 * Composes e-mail notifications for a set of entities and queues them in the database.
 * gerenciarNotificacoes must run first: it stores process, table and company, then loads the
 * senders and the recipient grid. B_EnviarClick turns the marked rows into TNotificacoes records,
 * validates the whole list, stores new addresses and writes the records one transaction at a time.
 * The window's lists own their objects, so tags and attachments are copied into each record, never
 * shared. The entity list stays with the caller and is read again when sending, so it must still
 * exist then.
 */
#include "frame/U_Notify.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "frame/C_PesquisaGlobal2.h"
#include "frame/CommonHelpers.h"
#include "frame/NotifySQL.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Arquivos.h"
#include "platform/db/TransactionGuard.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;
using rtl::Variant;

namespace {

constexpr const char* kResource = "frame/U_Notify.dfm";
// GravaNotificacao compares this with the upper-cased tag name, so it has to stay in capitals
// here.
constexpr const char* kTagListaAnexo = "<LISTA_ANEXO>";

namespace Textos {
constexpr const char* kErroNotificacao = "Erro ao gerar Notificação. Erro: ";
// Also works as a marker: notificar looks for this text at the start of an error to tell an
// attachment failure from the others.
constexpr const char* kErroAnexo = "Erro ao gerar Anexo Notificação. Erro: ";
constexpr const char* kJaAnexado1 = "ATENÇÃO: O Arquivo \" ";
constexpr const char* kJaAnexado2 = "\" já foi anexado. Por favor verifique.";
constexpr const char* kPerguntaEnviar = "Deseja Enviar as Notificações?";
constexpr const char* kSemDestinatario =
    "ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.";
constexpr const char* kSucesso = "Notificações Geradas com Sucesso!";
constexpr const char* kErro = "Erro: ";
// validarListaDeEmail completes this and the next four texts with the record's key, " - ", its
// name and "!".
constexpr const char* kSemMensagem = "É Necessário Informar uma Mensagem para a Entidade: ";
constexpr const char* kSemRemetente = "É Necessário Informar o Remetente para a Entidade: ";
constexpr const char* kSemAssunto = "É Necessário Informar o Assunto para a Entidade: ";
constexpr const char* kSemEmail = "É Necessário informar o Email para a Entidade: ";
constexpr const char* kEmailInvalido = "Email Inválido para a Entidade: ";
constexpr const char* kNaoDocumento =
    "Atenção! Somente documentos podem ser abertos a partir da notificação.";
} // namespace Textos

// A Null field reads as empty text, so callers test for "missing" with empty() alone.
std::string Texto(const Variant& v) {
    return v.IsNull() ? std::string() : v.AsString();
}

// The addresses of a ";"-separated list, line breaks removed, each trimmed.
std::vector<std::string> Enderecos(const std::string& lista, bool mantemVazios) {
    // Line breaks are dropped, not treated as separators: two addresses on separate lines without
    // a ";" between them run together into one.
    std::string semQuebras = rtl::StringReplace(lista, "\r", "", {rtl::TReplaceFlag::rfReplaceAll});
    semQuebras = rtl::StringReplace(semQuebras, "\n", "", {rtl::TReplaceFlag::rfReplaceAll});
    std::vector<std::string> out;
    size_t inicio = 0;
    for (;;) {
        const size_t fim = semQuebras.find(';', inicio);
        // The last piece has no ";" after it, so npos is passed on as the length and substr takes
        // the rest of the text.
        const std::string e =
            rtl::Trim(semQuebras.substr(inicio, fim == std::string::npos ? fim : fim - inicio));
        if (mantemVazios || !e.empty())
            out.push_back(e);
        if (fim == std::string::npos)
            break;
        inicio = fim + 1;
    }
    return out;
}

// Reads in binary mode so that the bytes reach the blob unchanged. A file that cannot be opened
// throws, which GravaNotificacao turns into an attachment error.
std::string LerArquivo(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    if (!in)
        throw rtl::Exception("Arquivo não encontrado: " + caminho);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each list frees the TAnexo objects it holds, so one object placed in two lists would be freed
// twice. Every record therefore gets its own copy.
std::unique_ptr<TAnexo> CopiaAnexo(const TAnexo& a) {
    auto c = std::make_unique<TAnexo>();
    c->nomeArquivo = a.nomeArquivo;
    c->caminhoArquivo = a.caminhoArquivo;
    c->tamanhoArquivo = a.tamanhoArquivo;
    c->idEntidade = a.idEntidade;
    return c;
}

} // namespace

TF_Notify* F_Notify = nullptr;

// ---- records

TEntidade::TEntidade() : ListaTags(std::make_unique<rtl::TStringList>()) {
    // Without this the tags, handed over as raw pointers, would not be freed with the list.
    ListaTags->OwnsObjects = true;
}

// The unique_ptr takes the tag over on entry and lets go of it when the list receives it. The
// caller must neither delete the tag afterwards nor add it to a second entity. The list key is the
// variable's text, empty for Null.
void TEntidade::adicionarTag(TTag* tag) {
    std::unique_ptr<TTag> dono(tag);
    ListaTags->AddObject(Texto(tag->variavel), dono.release());
}

void TEntidade::adicionarTag(const Variant& variavel, const Variant& valor) {
    auto tag = std::make_unique<TTag>();
    tag->variavel = variavel;
    tag->valor = valor;
    adicionarTag(tag.release());
}

TNotificacoes::TNotificacoes()
    : ListaAnexos(std::make_unique<rtl::TStringList>()), Entidade(std::make_unique<TEntidade>()) {
    ListaAnexos->OwnsObjects = true;
}

// ---- rules

namespace Notify {

bool ValidaEmail(const std::string& email) {
    if (rtl::Length(email) < 8)
        return false;
    // Exactly one "@" is required, so two addresses joined by a blank or a lost line break are
    // refused.
    if (std::count(email.begin(), email.end(), '@') != 1 || email.find('.') == std::string::npos)
        return false;
    const char primeiro = email.front(), ultimo = email.back();
    if (primeiro == '.' || primeiro == '@' || ultimo == '.' || ultimo == '@')
        return false;
    if (email.find(".@") != std::string::npos || email.find("@.") != std::string::npos)
        return false;
    // Kept as strings rather than single characters because an accented letter or symbol can take
    // several bytes in the source encoding; each is searched for as a whole sequence.
    static const char* const proibidos[] = {"à", "â", "ê", "ô", "û", "ã", "õ", "á", "é", "í", "ó",  "ú", "ç",
                                            "ü", "ñ", "ý", "À", "Â", "Ê", "Ô", "Û", "Ã", "Õ", "Á",  "É", "Í",
                                            "Ó", "Ú", "Ç", "Ü", "Ñ", "Ý", "*", ";", ":", "/", "\\", "|", "#",
                                            "$", "%", "&", "§", "!", "(", ")", "]", "[", "{", "}",  "<", ">",
                                            "˜", "ˆ", "´", "ª", "º", "+", "¹", "²", "³"};
    for (const char* c : proibidos)
        if (email.find(c) != std::string::npos)
            return false;
    return true;
}

// The upper limits belong to the smaller unit: 1024 is still shown in bytes and 1048576 still in
// Kb, as 1024. For example, 1536 is above kKb but not above kMb, so it is divided by 1024 and
// shown as one and a half Kb.
std::string FormataTamanhoArquivo(int64_t bytes) {
    constexpr int64_t kKb = 1024, kMb = 1048576, kGb = 1073741824;
    const double d = static_cast<double>(bytes);
    if (bytes > kGb)
        return rtl::FormatFloat("#.## Gb", d / static_cast<double>(kGb));
    if (bytes > kMb)
        return rtl::FormatFloat("#.## Mb", d / static_cast<double>(kMb));
    if (bytes <= kKb)
        return rtl::FormatFloat("#.## bytes", d);
    return rtl::FormatFloat("#.## Kb", d / static_cast<double>(kKb));
}

// Each tag works on the text left by the previous one. A value that itself contains the name of a
// later tag is therefore expanded too, so the order of the list matters.
std::string SubstituiVariavelMensagem(const rtl::TStrings& ListaTags, const std::string& mensagemOriginal) {
    std::string texto = mensagemOriginal;
    for (int i = 0; i < ListaTags.Count(); ++i) {
        const auto* tag = dynamic_cast<const TTag*>(ListaTags.Objects(i));
        // An entry without a variable name has nothing to search for and is passed over.
        if (!tag || Texto(tag->variavel).empty())
            continue;
        texto = rtl::StringReplace(texto, Texto(tag->variavel), Texto(tag->valor),
                                   {rtl::TReplaceFlag::rfReplaceAll, rtl::TReplaceFlag::rfIgnoreCase});
    }
    return texto;
}

// Callers read the empty result in their own way: the grid passes Null as the type, B_EmailClick
// leaves its type filter out, and GravaEmailsEntidade stores the address under "PE".
std::string TipoEmailDoProcesso(double idProcesso) {
    if (idProcesso == 1)
        return "FI";
    if (idProcesso == 2)
        return "CP";
    return "";
}

bool TipoDocumento(const std::string& arquivo) {
    static const std::set<std::string> tipos = {
        ".pdf",  ".txt", ".csv",  ".xml", ".htm", ".html", ".rtf", ".odt", ".ods", ".doc",  ".docx", ".xls",
        ".xlsx", ".ppt", ".pptx", ".png", ".jpg", ".jpeg", ".gif", ".bmp", ".tif", ".tiff", ".zip"};
    // The extension is lower-cased before the lookup, so "Nota.PDF" matches ".pdf"; new entries in
    // the set must be lower case and include the dot. A name without an extension finds no entry
    // and is refused.
    return tipos.count(rtl::LowerCase(rtl::ExtractFileExt(arquivo))) > 0;
}

} // namespace Notify

// ---- window

TF_Notify::TF_Notify(rtl::TComponent* AOwner) : TF_Single_Form5(AOwner) {
    // Has to come first: the query used below and the components named in BindHandlers come from
    // the form resource.
    ReadFormResource(*this, kResource, TF_Notify_Components::Fields());
    // Both lists receive raw pointers from release(), and Clear and Delete free them only because
    // of this setting.
    listaAnexos.OwnsObjects = true;
    listaNotificacoes.OwnsObjects = true;
    Q_Remetente->SQL().SetText(NotifySQL::kRemetentes);

    vcl::BindHandlers(*this,
                      {
                          {"B_Modelo", &vcl::TSpeedButton::OnClick, &TF_Notify::B_ModeloClick},
                          {"B_Email", &vcl::TSpeedButton::OnClick, &TF_Notify::B_EmailClick},
                          {"b_SelecionarTodos", &vcl::TButton::OnClick, &TF_Notify::b_SelecionarTodosClick},
                          {"b_DesmarcarTodos", &vcl::TButton::OnClick, &TF_Notify::b_DesmarcarTodosClick},
                          {"b_InverterSelecao", &vcl::TButton::OnClick, &TF_Notify::b_InverterSelecaoClick},
                          {"B_Anexar", &vcl::TSpeedButton::OnClick, &TF_Notify::B_AnexarClick},
                          {"B_Remover", &vcl::TSpeedButton::OnClick, &TF_Notify::B_RemoverClick},
                          {"lbAnexos", &vcl::TListBox::OnDblClick, &TF_Notify::lbAnexosDblClick},
                          {"B_Enviar", &vcl::TSpeedButton::OnClick, &TF_Notify::B_EnviarClick},
                      });
}

TF_Notify::~TF_Notify() = default;

std::string TF_Notify::SubstituiVariavelMensagem(const rtl::TStrings& ListaTags,
                                                 const std::string& mensagemOriginal) {
    return Notify::SubstituiVariavelMensagem(ListaTags, mensagemOriginal);
}

// Gives -1 for a missing file, which keeps it apart from an empty one, whose size is 0.
int64_t TF_Notify::TamanhoArquivoBytes(const std::string& arquivo) {
    return rtl::FileExists(arquivo) ? rtl::FileSize(arquivo) : -1;
}

std::string TF_Notify::getTamanhoArquivoFormatado(const std::string& Caminho) {
    return Notify::FormataTamanhoArquivo(TamanhoArquivoBytes(Caminho));
}

// Throws on failure and leaves the reporting to notificar. Commit is the last statement, so an
// exception at an earlier step leaves the function without reaching it.
void TF_Notify::GravaNotificacao(TNotificacoes& n) {
    db::TDatabase* base = db::Session->OpenDatabase("Data_Base");
    db::TransactionGuard transacao(*base);

    // The attachments of this recipient: the shared ones and its entity's own.
    std::vector<const TAnexo*> anexos;
    std::string nomes;
    for (int i = 0; i < n.ListaAnexos->Count(); ++i) {
        const auto* a = dynamic_cast<const TAnexo*>(n.ListaAnexos->Objects(i));
        if (!a)
            continue;
        const Variant entidade = n.Entidade->idEntidade;
        // The record carries copies of all the composer's attachments; the choice by recipient is
        // made here. With a Null entity id only the shared ones, those with id 0, go along.
        if (a->idEntidade == 0 || (!entidade.IsNull() && a->idEntidade == entidade.AsFloat())) {
            anexos.push_back(a);
            // Builds the text for the attachment tag: "a.pdf" and "b.pdf" become "a.pdf; b.pdf".
            nomes += (nomes.empty() ? "" : "; ") + a->nomeArquivo;
        }
    }
    // The tag must get its value before subject and message are expanded below. Only a tag already
    // in the entity's list is filled; none is added. The change stays in this record because its
    // tags are copies of the caller's.
    rtl::TStrings& tags = *n.Entidade->ListaTags;
    for (int i = 0; i < tags.Count(); ++i)
        if (auto* tag = dynamic_cast<TTag*>(tags.Objects(i));
            tag && rtl::UpperCase(Texto(tag->variavel)) == kTagListaAnexo)
            tag->valor = nomes;

    const double id = ProximoSequencial("DURNA.SQ_NOTIFICACAO");
    auto q = NewQuery({NotifySQL::kInsereNotificacao});
    // The same id links the attachment rows to this one, so it is drawn from the sequence before
    // either insert.
    q->ParamByName("id_notificacao").SetValue(id);
    q->ParamByName("id_processo").SetValue(n.idProcesso);
    q->ParamByName("remetente").SetValue(n.remetente);
    q->ParamByName("destinatario").SetValue(n.destinatario);
    // Subject and message are stored already expanded, so each recipient's row holds its final
    // text.
    q->ParamByName("assunto").SetValue(Notify::SubstituiVariavelMensagem(tags, Texto(n.assunto)));
    q->ParamByName("mensagem").SetValue(Notify::SubstituiVariavelMensagem(tags, Texto(n.mensagem)));
    q->ParamByName("tabela").SetValue(n.tabela);
    q->ParamByName("chave").SetValue(n.chave);
    q->ParamByName("codigo_empresa").SetValue(n.codigoEmpresa);
    q->ExecSQL();

    for (const TAnexo* a : anexos) {
        try {
            auto qa = NewQuery({NotifySQL::kInsereAnexo});
            qa->ParamByName("id_anexo").SetValue(ProximoSequencial("DURNA.SQ_NOTIFICACAO_ANEXO"));
            qa->ParamByName("id_notificacao").SetValue(id);
            // The file is read only now, at sending time. If it was moved or deleted after being
            // attached, LerArquivo throws and the notification fails.
            qa->ParamByName("anexo").SetAsBlob(LerArquivo(a->caminhoArquivo));
            qa->ParamByName("nome_arquivo").SetValue(a->nomeArquivo);
            qa->ExecSQL();
        } catch (const rtl::Exception& E) {
            // A notification without one of its attachments is not queued at all.
            throw rtl::Exception(Textos::kErroAnexo + E.Message);
        }
    }
    transacao.Commit();
}

// Each record has its own transaction, so a failure is shown and the loop goes on with the next
// recipient; those already committed stay. Returns true only for a non-empty list in which no
// record failed.
bool TF_Notify::notificar(rtl::TStrings& pListaNotificacoes) {
    bool todas = pListaNotificacoes.Count() > 0;
    for (int i = 0; i < pListaNotificacoes.Count(); ++i) {
        auto* n = dynamic_cast<TNotificacoes*>(pListaNotificacoes.Objects(i));
        if (!n)
            continue;
        try {
            GravaNotificacao(*n);
        } catch (const std::exception& E) {
            todas = false;
            const std::string texto = E.what();
            // Attachment errors already carry their own prefix and are shown as they are. Other
            // errors get the general one, so a message never has two.
            MessageDlg(rtl::Pos(Textos::kErroAnexo, texto) == 1 ? texto : Textos::kErroNotificacao + texto,
                       mtError, {mbOK});
        }
    }
    return todas;
}

// Prepares the window but does not show it. The process id must be stored before the grid is
// filled, because alimentarGridDestinatario derives the e-mail type from it.
void TF_Notify::gerenciarNotificacoes(double idTipoProcesso, const std::string& tabela,
                                      rtl::TStrings& ListaEntidade, double vCodigoEmpresa,
                                      bool vExibiListaAnexos) {
    idProcesso = idTipoProcesso;
    vTabela = tabela;
    codigoEmpresa = vCodigoEmpresa;
    pnlAnexos->Visible = vExibiListaAnexos;
    // The message box takes the larger height when the attachment panel is hidden.
    mmMensagem->Height = vExibiListaAnexos ? 248 : 378;

    // Closed first so that a repeated call runs the query again with the new process id.
    Q_Remetente->Close();
    Q_Remetente->ParamByName("id_processo").SetValue(idProcesso);
    Q_Remetente->Open();
    cbRemetente->Items->Clear();
    for (Q_Remetente->First(); !Q_Remetente->Eof(); Q_Remetente->Next())
        cbRemetente->Items->Add(Q_Remetente->FieldByName("EMAIL")->AsString());
    Q_Remetente->Close();
    // The first sender is preselected; -1 leaves nothing selected when the process has none.
    cbRemetente->ItemIndex = cbRemetente->Items->Count() > 0 ? 0 : -1;

    alimentarGridDestinatario(ListaEntidade);
}

// Keeps a pointer to the caller's list, not a copy: alimentarListaNotificacoes looks up the tags
// in it later. The list's keys must be numeric, since StrToFloat raises on other text.
void TF_Notify::alimentarGridDestinatario(rtl::TStrings& ListaEntidade) {
    ListaEntidades = &ListaEntidade;
    // One row per entity in the caller's order; the ids are numbers read back from the list's keys.
    std::vector<double> ids;
    for (int i = 0; i < ListaEntidade.Count(); ++i)
        ids.push_back(rtl::StrToFloat(ListaEntidade[i]));
    Q_Destinatarios->Close();
    Q_Destinatarios->SQL().SetText(NotifySQL::Destinatarios(ids));
    Q_Destinatarios->Open();

    auto emails = NewQuery({NotifySQL::kEmailsDoTipo});
    const std::string tipo = Notify::TipoEmailDoProcesso(idProcesso);
    for (Q_Destinatarios->First(); !Q_Destinatarios->Eof(); Q_Destinatarios->Next()) {
        emails->ParamByName("id_entidade").SetValue(Q_Destinatarios->FieldByName("ID_ENTIDADE")->Value());
        // Null stands for "no particular type" when the process has none of its own.
        emails->ParamByName("tipo").SetValue(tipo.empty() ? Variant() : Variant(tipo));
        emails->Open();
        std::string lista;
        for (; !emails->Eof(); emails->Next())
            lista += (lista.empty() ? "" : ";") + emails->FieldByName("EMAIL")->AsString();
        // The query is reused for the next row, so it is closed before its parameters change.
        emails->Close();
        Q_Destinatarios->Edit();
        Q_Destinatarios->FieldByName("EMAIL")->SetAsString(lista);
        Q_Destinatarios->Post();
    }
    Q_Destinatarios->First();
}

// Returns false, after a warning, when the name is already in the list. Only the file name counts:
// two files called "x.pdf" from different folders clash, even when meant for different entities.
// The idEntidade argument replaces the value inside anexo.
bool TF_Notify::adicionarAnexo(const TAnexo& anexo, double idEntidade) {
    for (int i = 0; i < listaAnexos.Count(); ++i)
        if (listaAnexos[i] == anexo.nomeArquivo) {
            MessageDlg(Textos::kJaAnexado1 + anexo.nomeArquivo + Textos::kJaAnexado2, mtWarning, {mbOK});
            return false;
        }
    auto copia = CopiaAnexo(anexo);
    copia->idEntidade = idEntidade;
    // listaAnexos and the visible list box run in parallel: both grow at the end here, and removal
    // and double-click use one index for both. Sorting either of them alone would break that link.
    listaAnexos.AddObject(anexo.nomeArquivo, copia.release());
    lbAnexos->Items->Add(anexo.nomeArquivo + " (" + anexo.tamanhoArquivo + ")");
    return true;
}

// An unknown name is ignored. The index found in listaAnexos also serves for the list box, whose
// entries carry the size after the name and could not be found by name alone.
void TF_Notify::removerAnexo(const std::string& arquivo) {
    const int i = listaAnexos.IndexOf(arquivo);
    if (i < 0)
        return;
    listaAnexos.Delete(i);
    lbAnexos->Items->Delete(i);
}

void TF_Notify::B_AnexarClick(TObject*) {
    OpenDialog1->Filter = "*.*";
    if (!OpenDialog1->Execute() || !rtl::FileExists(OpenDialog1->FileName))
        return;
    TAnexo anexo;
    anexo.caminhoArquivo = OpenDialog1->FileName;
    anexo.nomeArquivo = rtl::ExtractFileName(anexo.caminhoArquivo);
    anexo.tamanhoArquivo = getTamanhoArquivoFormatado(anexo.caminhoArquivo);
    // Entity 0 makes a file picked by the user go to every recipient.
    adicionarAnexo(anexo, 0);
}

void TF_Notify::B_RemoverClick(TObject*) {
    if (lbAnexos->ItemIndex >= 0 && lbAnexos->ItemIndex < listaAnexos.Count())
        removerAnexo(listaAnexos[lbAnexos->ItemIndex]);
}

void TF_Notify::lbAnexosDblClick(TObject*) {
    if (lbAnexos->ItemIndex < 0 || lbAnexos->ItemIndex >= listaAnexos.Count())
        return;
    const auto* a = dynamic_cast<const TAnexo*>(listaAnexos.Objects(lbAnexos->ItemIndex));
    if (!a)
        return;
    // The type is checked before the file is handed to the desktop, so an attachment of another
    // type can be sent but not opened from here.
    if (!Notify::TipoDocumento(a->caminhoArquivo)) {
        MessageDlg(Textos::kNaoDocumento, mtWarning, {mbOK});
        return;
    }
    AbreArquivo(a->caminhoArquivo);
}

void TF_Notify::B_ModeloClick(TObject*) {
    if (!F_PesquisaGlobal2)
        return;
    const Variant codigo =
        F_PesquisaGlobal2->Open(NotifySQL::kModelo + rtl::FloatToStr(idProcesso), 1, 2, 3, pgWordSearch);
    // A Null result means there is no template to load, and what was typed stays untouched.
    if (codigo.IsNull())
        return;
    auto q = NewQuery({NotifySQL::kModeloPorCodigo});
    q->ParamByName("id_auto_texto").SetValue(codigo);
    q->Open();
    if (q->IsEmpty())
        return;
    edtAssunto->Text = q->FieldByName("ASSUNTO")->AsString();
    // The template text is added after what the message already holds, whereas the subject above
    // is replaced.
    mmMensagem->Lines->Add(q->FieldByName("MENSAGEM")->AsString());
}

// Works on the grid's current row, whether or not it is marked. The chosen address is added to
// that row's list.
void TF_Notify::B_EmailClick(TObject*) {
    if (!F_PesquisaGlobal2 || !Q_Destinatarios->Active() || Q_Destinatarios->IsEmpty())
        return;
    std::string sql =
        NotifySQL::kOutrosEmails + rtl::FloatToStr(Q_Destinatarios->FieldByName("ID_ENTIDADE")->AsFloat());
    const std::string tipo = Notify::TipoEmailDoProcesso(idProcesso);
    // Addresses of the process's own type were loaded with the grid, so the search offers the
    // other types only.
    if (!tipo.empty())
        sql += " AND EE.TIPO <> " + rtl::QuotedStr(tipo);
    const Variant email = F_PesquisaGlobal2->Open(sql, 1, 2, 3, pgWordSearch);
    if (email.IsNull())
        return;
    const std::string atual = Q_Destinatarios->FieldByName("EMAIL")->AsString();
    Q_Destinatarios->Edit();
    Q_Destinatarios->FieldByName("EMAIL")->SetAsString(atual.empty() ? email.AsString()
                                                                     : atual + ";" + email.AsString());
    Q_Destinatarios->Post();
}

void TF_Notify::MarcaDestinatarios(int valor) {
    if (!Q_Destinatarios->Active())
        return;
    // The loop moves the cursor, so the current record is remembered and restored; the controls
    // are detached meanwhile to keep the grid from following every step.
    const int atual = Q_Destinatarios->RecNo();
    Q_Destinatarios->DisableControls();
    for (Q_Destinatarios->First(); !Q_Destinatarios->Eof(); Q_Destinatarios->Next()) {
        const int marcado = Q_Destinatarios->FieldByName("SEL")->Value().AsInteger(0);
        Q_Destinatarios->Edit();
        // When inverting, 1 becomes 0 and everything else, including a Null read as 0, becomes 1.
        Q_Destinatarios->FieldByName("SEL")->SetValue(valor < 0 ? (marcado == 1 ? 0 : 1) : valor);
        Q_Destinatarios->Post();
    }
    Q_Destinatarios->SetRecNo(atual);
    Q_Destinatarios->EnableControls();
}

void TF_Notify::b_SelecionarTodosClick(TObject*) {
    MarcaDestinatarios(1);
}

void TF_Notify::b_DesmarcarTodosClick(TObject*) {
    MarcaDestinatarios(0);
}

void TF_Notify::b_InverterSelecaoClick(TObject*) {
    MarcaDestinatarios(-1);
}

// Rebuilds the list from the present state of the window, one record per marked row. Every record
// gets the same subject, message and sender, and its own addresses, attachments and tags.
void TF_Notify::alimentarListaNotificacoes() {
    listaNotificacoes.Clear();
    for (Q_Destinatarios->First(); !Q_Destinatarios->Eof(); Q_Destinatarios->Next()) {
        if (Q_Destinatarios->FieldByName("SEL")->Value().AsInteger(0) != 1)
            continue;
        auto n = std::make_unique<TNotificacoes>();
        n->assunto = edtAssunto->Text();
        n->mensagem = mmMensagem->Text();
        n->remetente = cbRemetente->Text();
        n->destinatario = Q_Destinatarios->FieldByName("EMAIL")->AsString();
        n->tabela = vTabela;
        n->chave = Q_Destinatarios->FieldByName("ID_ENTIDADE")->Value();
        n->nome = Q_Destinatarios->FieldByName("NOME")->Value();
        n->idProcesso = idProcesso;
        n->codigoEmpresa = codigoEmpresa;
        for (int i = 0; i < listaAnexos.Count(); ++i)
            if (const auto* a = dynamic_cast<const TAnexo*>(listaAnexos.Objects(i)))
                n->ListaAnexos->AddObject(listaAnexos[i], CopiaAnexo(*a).release());
        n->Entidade->idEntidade = n->chave;
        if (ListaEntidades) {
            // The id is turned back into text to find the caller's entry, so keys must be written
            // as FloatToStr writes them: "15" is found, "015" is not, and that recipient would go
            // without tags.
            const int i = ListaEntidades->IndexOf(rtl::FloatToStr(n->chave.AsFloat()));
            if (const auto* e = i >= 0 ? dynamic_cast<const TEntidade*>(ListaEntidades->Objects(i)) : nullptr)
                for (int t = 0; t < e->ListaTags->Count(); ++t)
                    if (const auto* tag = dynamic_cast<const TTag*>(e->ListaTags->Objects(t)))
                        n->Entidade->adicionarTag(tag->variavel, tag->valor);
        }
        // Taken before release(): n is empty afterwards, and the order in which arguments are
        // evaluated is not fixed.
        const std::string chave = Texto(n->chave);
        listaNotificacoes.AddObject(chave, n.release());
    }
}

// Stops at the first problem and shows that one only, checking message, sender, subject and
// address in that order. As it runs over the whole list before anything is written, one bad
// recipient holds back all of them.
bool TF_Notify::validarListaDeEmail(rtl::TStrings& pListaNotificacoes) {
    for (int i = 0; i < pListaNotificacoes.Count(); ++i) {
        const auto* n = dynamic_cast<const TNotificacoes*>(pListaNotificacoes.Objects(i));
        if (!n)
            continue;
        const char* falta = nullptr;
        if (rtl::Trim(Texto(n->mensagem)).empty())
            falta = Textos::kSemMensagem;
        else if (rtl::Trim(Texto(n->remetente)).empty())
            falta = Textos::kSemRemetente;
        else if (rtl::Trim(Texto(n->assunto)).empty())
            falta = Textos::kSemAssunto;
        else if (rtl::Trim(Texto(n->destinatario)).empty())
            falta = Textos::kSemEmail;
        else {
            const auto lista = Enderecos(Texto(n->destinatario), true);
            if (std::any_of(lista.begin(), lista.end(),
                            [](const std::string& e) { return !Notify::ValidaEmail(e); }))
                falta = Textos::kEmailInvalido;
        }
        if (falta) {
            MessageDlg(falta + Texto(n->chave) + " - " + Texto(n->nome) + "!", mtWarning, {mbOK});
            return false;
        }
    }
    return true;
}

// Stores addresses typed or picked in the grid that the entity does not have yet under this type.
// It runs before notificar, so an address stays stored even if its notification then fails.
void TF_Notify::GravaEmailsEntidade(rtl::TStrings& pListaNotificacoes) {
    std::string tipo = Notify::TipoEmailDoProcesso(idProcesso);
    if (tipo.empty())
        tipo = "PE";
    for (int i = 0; i < pListaNotificacoes.Count(); ++i) {
        const auto* n = dynamic_cast<const TNotificacoes*>(pListaNotificacoes.Objects(i));
        if (!n)
            continue;
        for (const std::string& endereco : Enderecos(Texto(n->destinatario), false)) {
            try {
                // Lower case is used for both the check and the insert, so spellings that differ
                // only in letter case are stored once.
                const std::string email = rtl::LowerCase(endereco);
                auto existe = NewQuery({NotifySQL::kExisteEmail});
                existe->ParamByName("id_entidade").SetValue(n->chave);
                existe->ParamByName("tipo").SetValue(tipo);
                existe->ParamByName("email").SetValue(email);
                existe->Open();
                // Goes on to the next address of the same recipient.
                if (existe->FieldByName("N")->Value().AsInteger(0) > 0)
                    continue;
                existe->Close();
                auto insere = NewQuery({NotifySQL::kInsereEmail});
                insere->ParamByName("id_entidade").SetValue(n->chave);
                insere->ParamByName("tipo").SetValue(tipo);
                insere->ParamByName("email").SetValue(email);
                insere->ExecSQL();
            } catch (const rtl::Exception&) {
                // A new address that cannot be stored does not stop the sending.
            }
        }
    }
}

void TF_Notify::B_EnviarClick(TObject*) {
    if (MessageDlg(Textos::kPerguntaEnviar, mtConfirmation, mbYesNo) != mrYes)
        return;
    bool enviou = false;
    try {
        // Built afresh on each click, so corrections made after a refused attempt are picked up.
        alimentarListaNotificacoes();
        if (listaNotificacoes.Count() == 0) {
            MessageDlg(Textos::kSemDestinatario, mtWarning, {mbOK});
        } else if (validarListaDeEmail(listaNotificacoes)) {
            GravaEmailsEntidade(listaNotificacoes);
            // Set before notificar because that call commits recipient by recipient: a second try
            // from the same window could queue some of them twice. The window therefore closes
            // even when notificar returns false; it has already shown each error.
            enviou = true;
            if (notificar(listaNotificacoes))
                MessageDlg(Textos::kSucesso, mtInformation, {mbOK});
        }
    } catch (const rtl::Exception& E) {
        MessageDlg(Textos::kErro + E.Message, mtError, {mbOK});
    }
    // Frees the records on every path after the confirmation, including a refused validation and a
    // caught exception.
    listaNotificacoes.Clear();
    // What the user typed stays for another try unless the notifications went to the queue.
    if (enviou)
        Close();
}
