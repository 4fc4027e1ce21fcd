// The "Comprovantes" button of both managers: delivery receipts of the selected notes, with the payment
// receipt and their titles, and the list of their stubs.
#include "edoc/window/ComprovantesEntrega.h"

#include "edoc/JanelasAuxiliares.h"
#include "edoc/cte/ComprovantesSQL.h"
#include "edoc/cte/U_ImpressosCTe.h"
#include "edoc/cte/U_eDoc_Impressao_Comprovantes.h"
#include "edoc/print/RegrasImpressao.h"
#include "edoc/window/U_eDoc_Nativo.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;
namespace TIN = TextosImpressao;

namespace {

inline constexpr const char* kNenhumaNota = "Nenhum Documento Selecionado para Impressão do Comprovante!";

// A null date gives an empty string, so callers can copy an optional date straight into a text
// field without testing it first.
std::string DataTexto(const db::TField* f) {
    return f->IsNull() ? std::string() : rtl::DateToStr(f->AsDateTime());
}

// Runs one of the per-note statements. The `sql` must have a parameter named `id`, which receives
// the note's key. The query comes back open and the caller owns it, so it lives only as long as
// the caller keeps the pointer.
std::unique_ptr<db::TQuery> DaNota(const char* sql, const rtl::Variant& id) {
    auto q = NewQuery({sql});
    q->ParamByName("id").SetValue(id);
    q->Open();
    return q;
}

// Builds one note's receipt from three queries on the same key: the header, the item lines and the
// titles. Weight, volumes and total start at the note's zero values and are summed as the lines
// are read. A note without lines or titles leaves the matching list empty.
DadosComprovante Comprovante(const rtl::Variant& id) {
    DadosComprovante d;
    auto nota = DaNota(ComprovantesSQL::Nota, id);
    d.empresa = nota->FieldByName("EMPRESA")->AsString();
    d.numero = nota->FieldByName("NUMERO")->AsString();
    d.serie = nota->FieldByName("SERIE")->AsString();
    d.emissao = DataTexto(nota->FieldByName("DATA_EMISSAO"));
    d.cliente = nota->FieldByName("CLIENTE")->AsString();
    d.cnpj_cliente = nota->FieldByName("CNPJ_CLIENTE")->AsString();
    d.pedido = nota->FieldByName("SEQUENCIAL_PEDIDO")->AsString();
    auto itens = DaNota(ComprovantesSQL::Itens, id);
    for (; !itens->Eof(); itens->Next()) {
        DadosComprovante::Item it;
        it.codigo = itens->FieldByName("CODIGO_PRODUTO")->AsString();
        it.descricao = itens->FieldByName("DESCRICAO")->AsString();
        it.unidade = itens->FieldByName("UNIDADE")->AsString();
        it.quantidade = itens->FieldByName("QUANTIDADE")->AsFloat();
        // The unit, trimmed and compared without regard to case, decides whether a line counts as
        // weight or as volumes, never as both. A quantity of 12.5 in " kg" gives peso 12.5 and
        // volumes 0; a quantity of 3 in "CX" gives peso 0 and volumes 3.
        const bool kg = rtl::UpperCase(rtl::Trim(it.unidade)) == "KG";
        it.peso = kg ? it.quantidade : 0;
        it.volumes = kg ? 0 : it.quantidade;
        it.valor_unitario = itens->FieldByName("VALOR_UNITARIO")->AsFloat();
        // The value is worked out from the split quantities, so peso and volumes must be set
        // before this call.
        it.valor_total = valorItemComprovante(it.unidade, it.peso, it.volumes, it.valor_unitario, 0);
        d.peso += it.peso;
        d.volumes += it.volumes;
        d.total += it.valor_total;
        d.itens.push_back(it);
    }
    // The note's ICMS-ST is carried on the note, not on its lines.
    d.total += nota->FieldByName("VALOR_ST")->AsFloat();
    auto titulos = DaNota(ComprovantesSQL::Titulos, id);
    for (; !titulos->Eof(); titulos->Next())
        d.titulos.push_back({titulos->FieldByName("NUMERO")->AsString(),
                             DataTexto(titulos->FieldByName("DATA_VENCIMENTO")),
                             titulos->FieldByName("VALOR")->AsFloat()});
    return d;
}

// Q_ComprovanteRastreabilidade over the orders under key 13.
std::vector<LinhaRastreabilidade> RastreabilidadeComprovantes() {
    std::vector<LinhaRastreabilidade> linhas;
    // The statement takes no parameter here: its orders come from the list under key 13, so that
    // key must be filled before the call. An empty result also matters to imprimeComprovante,
    // which uses it when deciding on the payment receipt and the logo.
    auto q = NewQuery({ComprovantesSQL::Rastreabilidade});
    q->Open();
    for (; !q->Eof(); q->Next()) {
        LinhaRastreabilidade l;
        l.especie = q->FieldByName("ESPECIE")->AsString();
        l.sequencia_abate = q->FieldByName("SEQUENCIA_ABATE")->AsString();
        l.data_abate = DataTexto(q->FieldByName("DATA_ABATE"));
        l.quantidade = q->FieldByName("QUANTIDADE")->AsFloat();
        l.produto = q->FieldByName("PRODUTO")->AsString();
        l.peso = q->FieldByName("PESO")->AsFloat();
        l.valor_unitario = q->FieldByName("VALOR_UNITARIO")->AsFloat();
        l.valor_total = valorRastreabilidade(l.peso, l.valor_unitario);
        linhas.push_back(l);
    }
    return linhas;
}

// The stub list of the manifest, company and day of the note.
void relacaoCanhotosDaNota(TForm& dono, const rtl::Variant& id) {
    // Two queries are needed because the company and issue date come from one and the manifest
    // from the other. A null company or manifest is passed on as 0, and the issue day fills both
    // date arguments.
    auto nota = DaNota(ComprovantesSQL::Nota, id);
    auto situacao = DaNota(ComprovantesSQL::SituacaoNota, id);
    const std::string dia = DataTexto(nota->FieldByName("DATA_EMISSAO"));
    registrada(JanelasAuxiliaresEdoc().RelacaoCanhotos)(
        dono, static_cast<int>(nota->FieldByName("CODIGO_EMPRESA")->Value().AsInteger(0)),
        static_cast<int>(situacao->FieldByName("SEQUENCIAL_ROMANEIO")->Value().AsInteger(0)), dia, dia);
}

} // namespace

int ComprovantesEntrega::geraDocSemValidadeFiscal(double id_nota_fiscal) {
    auto q = DaNota(ComprovantesSQL::SituacaoNota, rtl::Variant(id_nota_fiscal));
    // The value is taken by position, so changing the first column of SituacaoNota changes this
    // result, while btnComprovanteClick reads its columns by name. Both a missing row and a null
    // give 0.
    return q->IsEmpty() ? 0 : static_cast<int>(q->Fields()[0]->Value().AsInteger(0));
}

void ComprovantesEntrega::btnComprovanteClick(rtl::TObject*) {
    // Errors of any kind end the operation without a word.
    try {
        db::TDataSet& selecao = *selecionarNFe();
        // An empty selection leaves by exception: Abort raises EAbort, which the first handler
        // below passes on to the caller.
        if (selecao.IsEmpty()) {
            MessageDlg(kNenhumaNota, mtWarning, {mbOK});
            rtl::Abort();
        }
        // Key 12 gathers the manifests of the whole selection. The insert comes before the refusal
        // test, so the manifests of refused notes are in it too.
        LimpaClausulaIn(12);
        std::vector<std::string> recusadas;
        // imprimeComprovante and imprimirCanhotos take their notes from this member, not from a
        // parameter, so it has to be filled before either runs. Without the clear, the notes of an
        // earlier click would print again.
        notasComprovante_.clear();
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            const rtl::Variant id = selecao.FieldByName("ID_NOTA_FISCAL")->Value();
            const std::string situacao = selecao.FieldByName("SITUACAO")->AsString();
            auto nota = DaNota(ComprovantesSQL::SituacaoNota, id);
            if (!nota->FieldByName("SEQUENCIAL_ROMANEIO")->IsNull())
                InsereClausulaIn(12, nota->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
            // A note is refused only when all three tests hold, and a null FORMA_EMISSAO counts as
            // 1. With situation "P", form 1 and flag 0 it is refused; the same note with form 5 or
            // flag 1 is accepted, and "A" or "C" is accepted whatever the rest.
            if (situacao != "A" && situacao != "C" &&
                selecao.FieldByName("FORMA_EMISSAO")->Value().AsInteger(1) == 1 &&
                nota->FieldByName("GERA_DOC_SEM_VALIDADE_FISCAL")->Value().AsInteger(0) == 0)
                recusadas.push_back(selecao.FieldByName("NUMERO_DOCUMENTO")->AsString());
            else
                notasComprovante_.push_back(id);
        }
        LimpaClausulaIn(13);
        // The notes refused are left out and the others still print; the warning says they were only when
        // something went out.
        bool impresso = false;
        // When every note was refused the dialog does not open, and only the warning below is
        // shown.
        if (!notasComprovante_.empty()) {
            TFormRef<TF_eDoc_Impressao_Comprovantes> dialogo =
                MakeForm<TF_eDoc_Impressao_Comprovantes>(&contexto_.Janela());
            if (!Nativo)
                dialogo->ComoServidor();
            if (dialogo->ShowModal() == mrOk) {
                // Set from the boxes before anything prints, so it records what was asked for.
                // Only receipts and stub list count: ticking just the stub control or the load
                // list leaves it false.
                impresso =
                    dialogo->cbxComprovanteEntrega->Checked() || dialogo->cbxRelacaoCanhotos->Checked();
                // This 13 is the number of item lines a page and has nothing to do with clause key
                // 13. Receipts and stub list share that key with different contents, and each
                // clears and refills it itself.
                if (dialogo->cbxComprovanteEntrega->Checked())
                    imprimeComprovante(13, dialogo->vVisualiza);
                if (dialogo->cbxRelacaoCanhotos->Checked())
                    imprimirCanhotos(dialogo->vVisualiza);
                // The stub control and the load-list report are the in-process manager's, for the note the
                // selection stands on.
                if (Nativo && dialogo->cbxControleCanhoto->Checked())
                    relacaoCanhotosDaNota(contexto_.Janela(), selecao.FieldByName("ID_NOTA_FISCAL")->Value());
                // The load-list report is the in-process manager's.
                if (Nativo && dialogo->cbxRomaneioExpedicao->Checked()) {
                    auto nota = DaNota(ComprovantesSQL::Nota, selecao.FieldByName("ID_NOTA_FISCAL")->Value());
                    const std::string dia = DataTexto(nota->FieldByName("DATA_EMISSAO"));
                    imprimirRomaneioCarregamento(
                        contexto_.Janela(),
                        static_cast<int>(nota->FieldByName("CODIGO_EMPRESA")->Value().AsInteger(0)), dia,
                        dia);
                }
            }
        }
        // Reached even if the dialog was cancelled or did not open; an exception while printing
        // skips it.
        if (!recusadas.empty())
            MessageDlg(TIN::kNaoImpressos + numerosNaoImpressos(recusadas) + TIN::kNaoImpressosFim +
                           (impresso ? std::string("\r") + TIN::kOutrosImpressos : std::string()),
                       mtWarning, {mbOK});
    } catch (const rtl::EAbort&) {
        // Handlers are tried in order, so this one has to stay ahead of the general handler, which
        // would end the abort here if it caught it first.
        throw;
    } catch (const std::exception&) {
    }
}

// Loads the receipts of all accepted notes first and sends them as a single report, so an error
// while reading any note means nothing is printed.
void ComprovantesEntrega::imprimeComprovante(int linhas, bool Visualiza) {
    std::vector<DadosComprovante> notas;
    // Key 13 may still hold the notes of a stub list printed before.
    LimpaClausulaIn(13);
    for (const rtl::Variant& id : notasComprovante_) {
        notas.push_back(Comprovante(id));
        // The orders of the receipts, as the traceability of their slaughter reads them.
        auto nota = DaNota(ComprovantesSQL::Nota, id);
        // A note without an order adds nothing to key 13, but its receipt is still printed.
        if (!nota->FieldByName("SEQUENCIAL_PEDIDO")->IsNull())
            InsereClausulaIn(13, nota->FieldByName("SEQUENCIAL_PEDIDO")->Value());
    }
    // Returning here also leaves the copy counter as it was.
    if (notas.empty())
        return;
    auto recibo = NewQuery({ComprovantesSQL::ReciboPagamento});
    recibo->ParamByName("codigo_empresa").SetValue(empresaAtiva());
    const std::vector<LinhaRastreabilidade> rastreabilidade = RastreabilidadeComprovantes();
    // The decision needs the traceability rows, so it follows that query. The other input is the
    // first value of the active company's ReciboPagamento query, with null read as 0.
    const bool comRecibo =
        reciboNoComprovante(!rastreabilidade.empty(), static_cast<int>(PrimeiroValor(*recibo).AsInteger(0)));
    // The first receipt the window prints is the original, every later one a second copy.
    const std::string via = comprovantesImpressos_++ == 0 ? "1a. Via" : "2a. Via";
    const std::string logo = rastreabilidade.empty() ? std::string() : logoImpressosCTe();
    // The copy mark covers the whole batch, and previews raise the counter too: a preview followed
    // by a print gives "1a. Via" on the preview and "2a. Via" on the print. The report printer is
    // looked up only when there is no preview.
    report::PrintPreparedReport(prepararComprovantes(notas, linhas, comRecibo, via, rastreabilidade, logo),
                                {Visualiza, Visualiza ? std::string() : impressoraRelatorios()});
}

void ComprovantesEntrega::imprimirCanhotos(bool Visualiza) {
    // Here key 13 holds note ids, whereas imprimeComprovante leaves order numbers in it, so it
    // must be emptied before the ids go in.
    LimpaClausulaIn(13);
    for (const rtl::Variant& id : notasComprovante_)
        InsereClausulaIn(13, id);
    // Q_CanhotosAfterOpen has no body of its own: the stub list formats the amount as it prints it.
    auto q = NewQuery({ComprovantesSQL::Canhotos});
    q->Open();
    // No stubs means no report and no message.
    if (q->IsEmpty())
        return;
    std::vector<DadosCanhoto> canhotos;
    for (; !q->Eof(); q->Next()) {
        DadosCanhoto c;
        c.cnpj = q->FieldByName("CPF_CNPJ")->AsString();
        c.cliente = q->FieldByName("NOME")->AsString();
        c.serie = q->FieldByName("SERIE")->AsString();
        c.numero = q->FieldByName("NUMERO")->AsString();
        c.emissao = DataTexto(q->FieldByName("DATA_EMISSAO"));
        c.total = q->FieldByName("VALOR_NOTA")->AsFloat();
        c.placa = q->FieldByName("PLACA")->AsString();
        c.romaneio = q->FieldByName("SEQUENCIAL_ROMANEIO")->AsString();
        c.situacao = q->FieldByName("SITUACAO")->AsString();
        c.chave = q->FieldByName("CHAVE_ACESSO")->AsString();
        c.empresa = q->FieldByName("EMPRESA")->AsString();
        c.pedido = q->FieldByName("SEQUENCIAL_PEDIDO")->AsString();
        c.agente = q->FieldByName("AGENTE")->AsString();
        c.especie_cobranca = q->FieldByName("ESPECIE_COBRANCA")->AsString();
        c.usuario = q->FieldByName("USUARIO")->AsString();
        canhotos.push_back(c);
    }
    report::PrintPreparedReport(prepararCanhotos(canhotos),
                                {Visualiza, Visualiza ? std::string() : impressoraRelatorios()});
}

const std::string& ComprovantesEntrega::logoImpressosCTe() {
    // The optional separates "not read yet" from "read, but no logo": a missing logo is stored as
    // an empty string, so the lookup is not repeated. The returned reference stays valid as long
    // as this object does.
    if (!logoImpressosCTe_)
        logoImpressosCTe_ = LogotipoEmpresa().value_or("");
    return *logoImpressosCTe_;
}
