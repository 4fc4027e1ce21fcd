/*
 * Lists one company's notes, lets the user tick them and hands the ticked ones to the manager,
 * regenerating them first when asked. The tick buttons go through marcarSelecao and the run
 * buttons through processarSelecionadas, which fills the keyed id lists, filters Q_Nota to the
 * ticked notes, calls the manager and then rereads the list. vEnviandoSefaz and qtdEnvio link a
 * run to the dataset events: while the flag is set, a scroll of Q_Nota advances the sent counter
 * on screen.
 */
#include "edoc/aux/U_eDocContingenciaEPEC.h"

#include <set>
#include <vector>

#include "edoc/aux/eDocContingenciaEPECSQL.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Arquivos.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;
namespace SqlEPEC = eDocContingenciaEPECSQL;

namespace {

// The query lives only for this call, so no statement or parameter carries over from one block to
// the next.
void ExecutaBloco(const char* bloco,
                  std::initializer_list<std::pair<const char*, rtl::Variant>> parametros = {}) {
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(bloco);
    for (const auto& [nome, valor] : parametros)
        q.ParamByName(nome).SetValue(valor);
    q.ExecSQL();
}

} // namespace

TF_eDocContingenciaEPEC::TF_eDocContingenciaEPEC(rtl::TComponent* AOwner,
                                                 IGerenciadorContingenciaEPEC& gerenciador,
                                                 double codigoEmpresa)
    : TF_DetailGrid5(AOwner), gerenciador_(gerenciador), codigoEmpresa_(codigoEmpresa) {
    ReadFormResource(*this, TF_eDocContingenciaEPEC_Components::kResourceName,
                     TF_eDocContingenciaEPEC_Components::Fields());
    using F = TF_eDocContingenciaEPEC;
    // B_Grava and b_Transmitir share one handler, so both start a run without regenerating; only
    // b_Resolver regenerates.
    BindHandlers(*this,
                 {
                     {&F::OnCreate, &F::FormCreate},
                     {&F::OnShow, &F::FormShow},
                     {"Q_Nota", &db::TDataSet::AfterOpen, &F::Q_NotaAfterOpen},
                     {"Q_Nota", &db::TDataSet::AfterScroll, &F::Q_NotaAfterScroll},
                     {"B_Grava", &TSpeedButton::OnClick, &F::B_GravaClick},
                     {"b_Transmitir", &TSpeedButton::OnClick, &F::B_GravaClick},
                     {"b_Resolver", &TSpeedButton::OnClick, &F::b_ResolverClick},
                     {"b_localiza", &TSpeedButton::OnClick, &F::b_localizaClick},
                     {"b_SelecionarTodos", &TSpeedButton::OnClick, &F::b_SelecionarTodosClick},
                     {"b_DesmarcarTodos", &TSpeedButton::OnClick, &F::b_DesmarcarTodosClick},
                     {"b_InverterSelecao", &TSpeedButton::OnClick, &F::b_InverterSelecaoClick},
                     {"btnExportaRomaneioExcel", &TSpeedButton::OnClick, &F::btnExportaRomaneioExcelClick},
                 });
    // Q_Nota comes from the form resource, so its statement can be set only after the resource is
    // read.
    Q_Nota->SQL().SetText(SqlEPEC::Notas);
}

void TF_eDocContingenciaEPEC::FormCreate(rtl::TObject* Sender) {
    TF_DetailGrid5::FormCreate(Sender);
    vEnviandoSefaz = false;
    qtdEnvio = 0;
    // Key 2 gathers the notes of all runs made in this form, so it is emptied here and not at the
    // start of a run.
    LimpaClausulaIn(2);
}

void TF_eDocContingenciaEPEC::FormShow(rtl::TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    reabrirNotas();
}

// Closes first so that the statement runs again for the company; AfterOpen then rewrites the
// counters, which is why callers set qtdEnvio before calling this.
void TF_eDocContingenciaEPEC::reabrirNotas() {
    Q_Nota->Close();
    Q_Nota->ParamByName("codigo_empresa").SetAsFloat(codigoEmpresa_);
    Q_Nota->Open();
}

// The total is a column of the current row, so an empty list counts as 0. The sent count is capped
// because scrolls can outnumber notes: with qtdEnvio 7 and QTD_TOTAL 5 the label reads 5 / 5 and
// qtdEnvio itself becomes 5.
void TF_eDocContingenciaEPEC::escreverEnviados() {
    const int total = Q_Nota->IsEmpty() ? 0 : static_cast<int>(Q_Nota->FieldByName("QTD_TOTAL")->AsInteger());
    if (total < qtdEnvio)
        qtdEnvio = total;
    lblTransmQTD->Caption = std::to_string(qtdEnvio) + " / " + std::to_string(total);
}

void TF_eDocContingenciaEPEC::Q_NotaAfterOpen(db::TDataSet*) {
    escreverEnviados();
    const bool vazia = Q_Nota->IsEmpty();
    lblAutorizadosQTD->Caption = vazia ? "0" : Q_Nota->FieldByName("QTD_AUTORIZADOS")->AsString();
    lblErrosQTD->Caption = vazia ? "0" : Q_Nota->FieldByName("QTD_ERROS")->AsString();
}

// Counts cursor moves, whoever makes them, so it must stay idle outside a run or plain browsing
// would raise the sent count.
void TF_eDocContingenciaEPEC::Q_NotaAfterScroll(db::TDataSet*) {
    if (!vEnviandoSefaz)
        return;
    ++qtdEnvio;
    escreverEnviados();
}

void TF_eDocContingenciaEPEC::marcarSelecao(int modo) {
    // Inverting works on the ticks as they stand, so that inverting twice gives them back.
    if (modo != 2 && Q_Nota->Active())
        reabrirNotas();
    Q_Nota->First();
    // Expanded first so that notes inside collapsed groups are among the rows read below.
    cxGridNFeView->ViewData->Expand(true);
    const int coluna = cxGridNFeView->GetColumnByFieldName("ID_NOTA_FISCAL")->Index();
    // The keys are copied before any edit, because Locate and Post below act on the dataset that
    // feeds these grid rows.
    std::vector<rtl::Variant> chaves;
    for (int i = 0; i < cxGridNFeView->ViewData->RowCount(); ++i)
        chaves.push_back(cxGridNFeView->ViewData->Rows(i).Values(coluna));
    for (const rtl::Variant& chave : chaves) {
        if (!Q_Nota->Locate("ID_NOTA_FISCAL", chave))
            continue;
        const int atual = static_cast<int>(Q_Nota->FieldByName("SEL")->Value().AsInteger(0));
        Q_Nota->Edit();
        // Mode 2 turns 1 into 0 and whatever else into 1; modes 0 and 1 are written as they are.
        Q_Nota->FieldByName("SEL")->SetValue(rtl::Variant(modo == 2 ? (atual == 1 ? 0 : 1) : modo));
        Q_Nota->Post();
    }
}

void TF_eDocContingenciaEPEC::habilitarEdicao(bool a) {
    b_Transmitir->Enabled = a;
    b_Resolver->Enabled = a;
    B_Grava->Enabled = a;
    // Only the tick column is edited; the others stay read-only whatever the flag.
    cxGridNFeViewSEL->Options->Editing = a;
}

// The attributes are set before the line is added so that they apply to it; colours other than
// black also make it bold.
void TF_eDocContingenciaEPEC::exibirLog(const std::string& texto, TColor cor) {
    RichProgresso->SelAttributes->Color = cor;
    RichProgresso->SelAttributes->Style = cor == clBlack ? TFontStyles{} : TFontStyles{fsBold};
    RichProgresso->Lines->Add(texto);
}

// Clears the log before copying the manager's text, so the waiting notice goes too and the closing
// line has to be added after this call.
void TF_eDocContingenciaEPEC::copiarLogGerenciador() {
    RichProgresso->Lines->Clear();
    const TProgressoGerenciador progresso = gerenciador_.progresso();
    RichProgresso->SelAttributes->Color = progresso.cor;
    RichProgresso->SelAttributes->Style = progresso.estilo;
    RichProgresso->Lines->Add(progresso.texto);
    if (RichProgresso->CanFocus())
        RichProgresso->SetFocus();
}

// Reads the note's sequence and origin, then runs the note block and its item blocks in one
// transaction, so a failing item undoes the note as well. A note without an origin row starts no
// transaction.
void TF_eDocContingenciaEPEC::regerarNFe(double id_nota_fiscal) {
    db::TQuery nota(nullptr);
    nota.SetDatabaseName("Data_Base");
    nota.SQL().SetText(SqlEPEC::OrigemNota);
    nota.ParamByName("id_nota_fiscal").SetAsFloat(id_nota_fiscal);
    nota.Open();
    db::TDatabase& banco = *nota.Database();
    // Stands before the try, so a failure to enter does not run SairReplicacao; once entered, both
    // the normal and the exception path run it.
    ExecutaBloco(SqlEPEC::EntrarReplicacao);
    try {
        if (!nota.IsEmpty()) {
            const rtl::Variant sequencial = nota.FieldByName("SEQUENCIAL_NOTA")->Value();
            const std::string origem = nota.FieldByName("ORIGEM")->AsString();
            banco.StartTransaction();
            ExecutaBloco(SqlEPEC::GerarNFe,
                         {{"sequencial_nota", sequencial}, {"origem", rtl::Variant(origem)}});
            // A null statement means this origin has no items to go through, and the note block is
            // committed alone.
            if (const char* itens = SqlEPEC::ItensDaOrigem(origem.c_str())) {
                db::TQuery q(nullptr);
                q.SetDatabaseName("Data_Base");
                q.SQL().SetText(itens);
                q.ParamByName("sequencial_nota").SetValue(sequencial);
                for (q.Open(); !q.Eof(); q.Next())
                    ExecutaBloco(SqlEPEC::GerarItemNFe, {{"item", q.FieldByName("ITEM")->Value()},
                                                         {"origem", rtl::Variant(origem)}});
            }
            banco.Commit();
        }
    } catch (...) {
        // The failure may come before StartTransaction, hence the test. Rolling back first keeps
        // SairReplicacao out of the work being undone.
        if (banco.InTransaction())
            banco.Rollback();
        ExecutaBloco(SqlEPEC::SairReplicacao);
        throw;
    }
    ExecutaBloco(SqlEPEC::SairReplicacao);
}

void TF_eDocContingenciaEPEC::processarSelecionadas(bool regerar) {
    // Keeps the user from starting a second run or changing ticks while this one reads them.
    habilitarEdicao(false);
    vEnviandoSefaz = true;
    // Runs on every way out, exceptions included, so the buttons come back and browsing stops
    // counting.
    rtl::ScopeExit fim([this] {
        habilitarEdicao(true);
        vEnviandoSefaz = false;
        if (RichProgresso->CanFocus())
            RichProgresso->SetFocus();
    });
    if (!Q_Nota->Active())
        reabrirNotas();
    Q_Nota->First();
    // Key 1 must hold this run's notes alone, unlike key 2, which keeps those of earlier runs.
    LimpaClausulaIn(1);
    LimpaClausulaIn(10);
    std::set<double> marcadas;
    for (; !Q_Nota->Eof(); Q_Nota->Next()) {
        if (Q_Nota->FieldByName("SEL")->Value().AsInteger(0) != 1)
            continue;
        const rtl::Variant id = Q_Nota->FieldByName("ID_NOTA_FISCAL")->Value();
        // Each note has its own transaction: if one fails, those before it stay regenerated and
        // the exception ends the run before the manager is called.
        if (regerar)
            regerarNFe(id.AsFloat());
        // Key 2 keeps the note listed once its situation changes.
        InsereClausulaIn(1, id);
        InsereClausulaIn(2, id);
        marcadas.insert(id.AsFloat());
    }
    // The loop above scrolled Q_Nota with the flag set and so moved the counter; it restarts here
    // for the manager's own walk.
    qtdEnvio = 0;
    RichProgresso->Lines->Clear();
    exibirLog(TextosContingenciaEPEC::kAguarde, clRed);
    if (RichProgresso->CanFocus())
        RichProgresso->SetFocus();
    gerenciador_.reabrirNFeSelecionada();
    // The manager's resolve walks this list, so that the counter moves as the notes leave; it sees only
    // the ticked notes (also once it reopens the list), the list holding those the user left unticked too.
    {
        // The filter holds marcadas by reference, so it has to be removed before the set goes out
        // of scope; the guard below does that even if the manager raises.
        Q_Nota->OnFilterRecord = [&marcadas](db::TDataSet* notas, bool& aceita) {
            aceita = marcadas.count(notas->FieldByName("ID_NOTA_FISCAL")->AsFloat()) != 0;
        };
        Q_Nota->SetFiltered(true);
        rtl::ScopeExit todas([this] {
            Q_Nota->SetFiltered(false);
            Q_Nota->OnFilterRecord = nullptr;
        });
        Q_Nota->First();
        gerenciador_.resolverNFeFacade(*Q_Nota);
    }
    // Lowered before the list is reopened, so that the reopening is not counted as sending. The
    // counter then takes the number of ticked notes: 3 ticked with a QTD_TOTAL of 5 shows 3 / 5.
    vEnviandoSefaz = false;
    qtdEnvio = static_cast<int>(marcadas.size());
    reabrirNotas();
    copiarLogGerenciador();
    exibirLog(TextosContingenciaEPEC::kConcluido, clBlack);
}

void TF_eDocContingenciaEPEC::B_GravaClick(rtl::TObject*) {
    processarSelecionadas(false);
}

void TF_eDocContingenciaEPEC::b_ResolverClick(rtl::TObject*) {
    processarSelecionadas(true);
}

void TF_eDocContingenciaEPEC::b_localizaClick(rtl::TObject*) {
    reabrirNotas();
}

void TF_eDocContingenciaEPEC::b_SelecionarTodosClick(rtl::TObject*) {
    marcarSelecao(1);
}

void TF_eDocContingenciaEPEC::b_DesmarcarTodosClick(rtl::TObject*) {
    marcarSelecao(0);
}

void TF_eDocContingenciaEPEC::b_InverterSelecaoClick(rtl::TObject*) {
    marcarSelecao(2);
}

void TF_eDocContingenciaEPEC::btnExportaRomaneioExcelClick(rtl::TObject*) {
    if (Q_Nota->Active() && !Q_Nota->IsEmpty())
        ExportaGridExcel(cxGridNFe);
}
