// The carrier e-mail of both managers: the notes of each load list that left with authorised notes,
// queued in DURNA.NOTIFICACAO for the carrier's addresses in groups of at most ten.
#include "edoc/faturamento/TransportadoraEdoc.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "edoc/faturamento/FaturamentoEdocSQL.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "platform/db/TransactionGuard.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
namespace FES = FaturamentoEdocSQL;

namespace {

// A carrier with 23 notes in one load list gets three e-mails, of 10, 10 and 3 notes.
constexpr int kNotasPorEmail = 10;

// Replaces every occurrence and ignores case, so <PLACA_VEICULO> in a carrier's text works as well
// as <placa_veiculo>.
std::string trocaTag(const std::string& texto, const char* tag, const std::string& valor) {
    return rtl::StringReplace(texto, tag, valor, {rtl::rfReplaceAll, rtl::rfIgnoreCase});
}

// Describes the current row only and ends with an empty line, which keeps the notes apart when
// they are joined.
std::string linhasDaNota(db::TDataSet& t) {
    const std::string crlf = "\r\n";
    return "     Pedido: " + t.FieldByName("SEQUENCIAL_PEDIDO")->AsString() + crlf +
           "     Nota: " + t.FieldByName("NOTA_SAIDA")->AsString() + crlf +
           "     Data: " + rtl::FormatDateTime("dd/mm/yyyy", t.FieldByName("DATA_EMISSAO")->AsDateTime()) +
           crlf + "     Chave de Acesso: " + t.FieldByName("CHAVE_ACESSO")->AsString() + crlf +
           "     Peso Bruto: " + t.FieldByName("PESO_BRUTO")->AsString() + " Kg " + crlf +
           "     Valor Total: R$ " + t.FieldByName("VALOR_TOTAL")->AsString() + crlf + crlf;
}

// Opened as binary so that the bytes of a PDF arrive unchanged. A file that can't be opened
// raises, which makes the caller drop the whole notification it was meant for.
std::string conteudoArquivo(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    if (!in)
        throw rtl::Exception("Arquivo não encontrado: " + caminho);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Runs in the transaction the caller holds, so the attachment stands or falls with its
// notification.
void anexar(const rtl::Variant& notificacao, const std::string& nome, const std::string& bytes) {
    auto a = NewQuery({FES::InserirAnexoNotificacao});
    a->ParamByName("ID_NOTIFICACAO").SetValue(notificacao);
    a->ParamByName("ANEXO").SetAsBlob(bytes);
    a->ParamByName("NOME_ARQUIVO").SetValue(rtl::Variant(nome));
    a->ExecSQL();
}

// One group: the notes of one load list and carrier, at most ten.
struct TGrupoTransportadora {
    rtl::Variant romaneio, transportadora, autoTexto;
    std::string placa, razaoTransportadora, notas;
    // One entry per note of the group, empty keys included, so its size is also the number of
    // notes read.
    std::vector<std::string> chaves;
};

// The group that starts at the current row: its load list, carrier and notes, the rows left on the next one;
// "CONTINUE..." when it stops at ten with more notes of the same load list to come.
TGrupoTransportadora lerGrupo(db::TDataSet& transportadoras) {
    db::TDataSet* t = &transportadoras;
    TGrupoTransportadora g;
    g.romaneio = t->FieldByName("SEQUENCIAL_ROMANEIO")->Value();
    g.transportadora = t->FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value();
    g.autoTexto = t->FieldByName("ID_AUTO_TEXTO")->Value();
    g.placa = t->FieldByName("PLACA_VEICULO")->AsString();
    g.razaoTransportadora = t->FieldByName("RAZAO_SOCIAL")->AsString();
    // Rows are compared with their neighbours only, so the query has to deliver the notes of a
    // load list and carrier together; scattered rows would become separate groups.
    const auto mesmoGrupo = [&] {
        return !t->Eof() &&
               t->FieldByName("SEQUENCIAL_ROMANEIO")->Value().AsString() == g.romaneio.AsString() &&
               t->FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value().AsString() == g.transportadora.AsString();
    };
    // Called on a valid row it takes at least that one, because the group's values come from it.
    // Each call therefore moves the query forward, and the caller's loop depends on that.
    for (int n = 0; mesmoGrupo() && n < kNotasPorEmail; ++n, t->Next()) {
        g.notas += linhasDaNota(*t);
        g.chaves.push_back(t->FieldByName("CHAVE_ACESSO")->AsString());
    }
    // Tested after the cursor has moved on: with 20 notes the first group sees the eleventh and
    // gets the mark, the second group meets another load list or the end and doesn't.
    if (static_cast<int>(g.chaves.size()) == kNotasPorEmail && mesmoGrupo())
        g.notas += "CONTINUE...";
    return g;
}

// The subject or the message of the carrier's text with the group's tags replaced.
std::string trocaTags(std::string s, const TGrupoTransportadora& g, const std::string& razaoEmpresa) {
    // Serves subject and message alike; the list of notes is left to the caller, since only the
    // message carries it.
    s = trocaTag(s, "<placa_veiculo>", g.placa);
    s = trocaTag(s, "<sequencial_romaneio>", g.romaneio.AsString());
    s = trocaTag(s, "<razao_social_empresa>", razaoEmpresa);
    return trocaTag(s, "<razao_social_transportadora>", g.razaoTransportadora);
}

// One queued e-mail of a group to the address of the current row of `dados`, keyed on `nota`.
void inserirNotificacao(const rtl::Variant& id, db::TDataSet& texto, db::TDataSet& dados,
                        const std::string& assunto, const std::string& mensagem, const rtl::Variant& nota,
                        const rtl::Variant& empresa) {
    auto n = NewQuery({FES::Q_InserirNotificacao});
    n->ParamByName("ID_NOTIFICACAO").SetValue(id);
    n->ParamByName("ID_PROCESSO_NOTIFICACAO").SetValue(texto.FieldByName("ID_PROCESSO_NOTIFICACAO")->Value());
    n->ParamByName("TIPO").SetValue(rtl::Variant(std::string("E")));
    n->ParamByName("REMETENTE").SetValue(dados.FieldByName("REMETENTE")->Value());
    n->ParamByName("DESTINATARIO").SetValue(dados.FieldByName("DESTINO")->Value());
    n->ParamByName("ASSUNTO").SetValue(rtl::Variant(assunto));
    n->ParamByName("MENSAGEM").SetValue(rtl::Variant(mensagem));
    n->ParamByName("TABELA").SetValue(rtl::Variant(std::string("DURNA_NFE.NOTA_FISCAL")));
    n->ParamByName("CHAVE").SetValue(nota);
    n->ParamByName("CODIGO_EMPRESA").SetValue(empresa);
    n->ExecSQL();
}

} // namespace

void TransportadoraEdoc::EnviarEmailTransportadora(db::TDataSet& query) {
    // Key 15 is emptied at the start and again on each way out, the early return and exceptions
    // included, so no other run meets these notes.
    rtl::ScopeExit limpa([] { LimpaClausulaIn(15); });
    LimpaClausulaIn(15);
    // The notifications name the last given note and its company.
    rtl::Variant empresa, ultimaNota;
    // Company and last note are taken from each row, whatever its status, while only status "A"
    // enters the key. With note 1 at "A" and note 2 at another status, the key holds 1 and the
    // notifications are keyed on 2.
    for (query.First(); !query.Eof(); query.Next()) {
        empresa = query.FieldByName("CODIGO_EMPRESA")->Value();
        ultimaNota = query.FieldByName("ID_NOTA_FISCAL")->Value();
        if (query.FieldByName("SITUACAO")->AsString() == "A")
            InsereClausulaIn(15, query.FieldByName("ID_NOTA_FISCAL")->Value());
    }
    auto t = NewQuery({FES::Q_Transportadora});
    // Opened only after key 15 is complete; notes added later would not be in its rows.
    t->Open();
    if (t->IsEmpty())
        return;
    exibirLog("Enviando e-mail para Transportadora ...", clBlack);
    while (!t->Eof()) {
        // Reads the group before any check and leaves `t` on the next one, which is why the
        // `continue` lines below can skip a group without looping on it for ever.
        const TGrupoTransportadora g = lerGrupo(*t);

        const std::string transportadora = rtl::FloatToStr(g.transportadora.AsFloat(0));
        auto texto = NewQuery({FES::AutoTexto});
        texto->ParamByName("ID_AUTO_TEXTO").SetValue(g.autoTexto);
        texto->Open();
        if (texto->IsEmpty()) {
            exibirLog("Texto de E-mail da Transportadora (" + transportadora + ") não configurado!", clBlack);
            continue;
        }
        // The addresses depend on the carrier and on the company of the last given note, and each
        // row is one recipient.
        auto dados = NewQuery({FES::Q_DadosEmailTransp});
        dados->ParamByName("codigo_empresa").SetValue(empresa);
        dados->ParamByName("sequencial_transportadora").SetValue(g.transportadora);
        dados->Open();
        if (dados->IsEmpty()) {
            exibirLog("Nenhum e-mail da Transportadora (" + transportadora + ") configurado!", clBlack);
            continue;
        }
        const std::string razaoEmpresa = dados->FieldByName("RAZAO_SOCIAL")->AsString();
        const std::string assunto = trocaTags(texto->FieldByName("ASSUNTO")->AsString(), g, razaoEmpresa);
        const std::string mensagem =
            trocaTag(trocaTags(texto->FieldByName("MENSAGEM")->AsString(), g, razaoEmpresa),
                     "<lista_dados_notas>", g.notas);
        // Turns true as soon as one address is served, so the success line appears even if another
        // address of the group failed.
        bool enviado = false;
        for (; !dados->Eof(); dados->Next()) {
            try {
                // The notification and its attachments are one: a failure leaves neither.
                db::TransactionGuard transacao(*db::Session->OpenDatabase("Data_Base"));
                // The number is drawn before the insert so that the attachments can name the
                // notification without reading it back.
                const rtl::Variant id(ProximoSequencial("DURNA.SQ_NOTIFICACAO"));
                inserirNotificacao(id, *texto, *dados, assunto, mensagem, ultimaNota, empresa);
                if (Nativo)
                    for (const std::string& chave : g.chaves) {
                        // Locate also puts `query` on the note, and both attachments below read
                        // that row. A note without a key, or one not found in `query`, stays in
                        // the message's text but gets no files.
                        if (chave.empty() || !query.Locate("CHAVE_ACESSO", rtl::Variant(chave)))
                            continue;
                        anexar(id, chave + ".xml", query.FieldByName("ARQUIVO_NFE")->AsString());
                        anexar(id, chave + ".pdf", conteudoArquivo(pdfNFe(query, false)));
                    }
                // The flag is set only after the commit; an error in an attachment or in the
                // commit itself leaves it as it was.
                transacao.Commit();
                enviado = true;
            } catch (const rtl::EAbort&) {
                // An abort ends the whole routine, the remaining addresses and groups included.
                // Other errors cost only the current address.
                throw;
            } catch (const std::exception&) {
                exibirLog("Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário", clBlack);
            }
        }
        if (enviado)
            exibirLog("E-mail do Romaneio (" + rtl::FloatToStr(g.romaneio.AsFloat(0)) +
                          ") enviado para Transportadora (" + transportadora + ").",
                      clBlack);
    }
    exibirLog("Envio de email para Transportadora finalizado.", clBlack);
}
