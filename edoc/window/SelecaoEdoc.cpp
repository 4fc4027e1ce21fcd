/*
 * Ticks rows by writing the SEL field of a list's query; the grid only supplies the keys and their
 * order. The three button handlers call marcarLinhas, where the active page decides which query,
 * grid and key go to marcarLista, while the CT-e and trip pages are handed to abaCTe_. The two
 * gravarSelecao methods go the other way and pass a grid to gravarSelecaoGrid for storing.
 * restaurarSelecao sets SEL again from a dataset of note ids, on the query the context reports as
 * active.
 */
#include "edoc/window/SelecaoEdoc.h"

#include <vector>

#include "edoc/SelecaoGradeEdoc.h"
#include "edoc/TextosEdocJanela.h"
#include "edoc/cte/AbaCTe.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/Forms.h"

using namespace vcl;
using rtl::Variant;

// Holds a reference to the owner's pointer, not the tab itself, so the pointer may still be empty
// here. It is followed only when a CT-e or trip page is marked, and it must outlive this object.
SelecaoEdoc::SelecaoEdoc(IContextoAbaEdoc& contexto, const std::unique_ptr<AbaCTe>& abaCTe)
    : AbaEdoc(contexto), abaCTe_(abaCTe) {}

void SelecaoEdoc::gravarSelecaoRomaneio() {
    // The callback below only adds, so without this reset a second call would count on top of the
    // first.
    vQuantidadeReentrega = 0;
    const int reentrega = grdRomaneioView->GetColumnByFieldName("REENTREGA")->Index();
    gravarSelecaoGrid(*grdRomaneioView, "ID_NOTA_FISCAL", [&](const TcxGridViewRow& row) {
        if (row.DisplayTexts(reentrega) == "Sim")
            ++vQuantidadeReentrega;
    });
}

void SelecaoEdoc::gravarSelecaoOrdemCompra() {
    gravarSelecaoGrid(*grdOrdemCompraView, "ID_NOTA_FISCAL", nullptr);
}

void SelecaoEdoc::marcarOrdemCompra(int valor) {
    marcarLista(*Q_OrdemCompra, *grdOrdemCompraView, "NUMERO_DOCUMENTO",
                valor == 1 ? Marcacao::Todos : Marcacao::Nenhum);
}

void SelecaoEdoc::marcarRomaneio(int valor) {
    marcarLista(*Q_Romaneio, *grdRomaneioView, "ID_NOTA_FISCAL",
                valor == 1 ? Marcacao::Todos : Marcacao::Nenhum);
}

void SelecaoEdoc::inverterOrdemCompra() {
    marcarLista(*Q_OrdemCompra, *grdOrdemCompraView, "NUMERO_DOCUMENTO", Marcacao::Inverter);
}

void SelecaoEdoc::inverterRomaneio() {
    marcarLista(*Q_Romaneio, *grdRomaneioView, "ID_NOTA_FISCAL", Marcacao::Inverter);
}

void SelecaoEdoc::marcarLinhas(Marcacao marcacao) {
    if (PageControl1->ActivePage() == TabSheetMDFe) {
        marcarLista(*Q_MDFe, *cxGridDBTMDFe, "ID_MDFE", marcacao);
    } else if (PageControl1->ActivePage() == TabSheetNFSe) {
        marcarLista(*Q_NFSe, *cxGridNFSeDBTb, "ID_NOTA_FISCAL", marcacao);
    } else if (PageControl1->ActivePage() == TabSheetCTe || PageControl1->ActivePage() == TabSheetViagem) {
        const bool viagem = PageControl1->ActivePage() == TabSheetViagem;
        if (marcacao == Marcacao::Inverter)
            viagem ? abaCTe_->inverterViagem() : abaCTe_->inverterCTe();
        else
            viagem ? abaCTe_->marcarViagem(marcacao == Marcacao::Todos ? 1 : 0)
                   : abaCTe_->marcarCTe(marcacao == Marcacao::Todos ? 1 : 0);
    } else if (PageControl1->ActivePage() == TabSheetOrdemCompra) {
        if (marcacao == Marcacao::Inverter)
            inverterOrdemCompra();
        else
            marcarOrdemCompra(marcacao == Marcacao::Todos ? 1 : 0);
    } else if (PageControl1->ActivePage() == TabSheetRomaneio) {
        if (marcacao == Marcacao::Inverter)
            inverterRomaneio();
        else
            marcarRomaneio(marcacao == Marcacao::Todos ? 1 : 0);
    }
}

void SelecaoEdoc::marcarLista(db::TQuery& lista, TcxGridTableView& grade, const std::string& chave,
                              Marcacao marcacao) {
    db::TQuery* q = &lista;
    TcxGridTableView* view = &grade;
    if (marcacao != Marcacao::Inverter) {
        q->Close();
        q->Open();
    }
    q->First();
    // Rows inside a collapsed group are not among the view's rows, so their keys would be missed
    // without expanding first.
    view->ViewData->Expand(true);
    // The keys in display order, read before the list's controls are suspended.
    const int coluna = view->GetColumnByFieldName(chave)->Index();
    std::vector<Variant> chaves;
    for (int i = 0; i < view->ViewData->RowCount(); ++i)
        chaves.push_back(view->ViewData->Rows(i).Values(coluna));
    // Number of leading keys to process. With 120 load-list rows, Yes lowers it to 50 and No
    // leaves 120; with exactly 50 rows the question is not asked.
    size_t limite = chaves.size();
    const bool romaneio = q == Q_Romaneio;
    if (romaneio && marcacao == Marcacao::Todos && chaves.size() > 50 &&
        Application->MessageBox(TextosEdocJanela::kApenas50, "Atenção", MB_YESNO + MB_ICONQUESTION) == IDYES)
        limite = 50;
    if (romaneio)
        q->DisableControls();
    // Runs on an exception from Edit or Post too; otherwise the load list would stay frozen on
    // screen.
    rtl::ScopeExit habilita([&] {
        if (romaneio)
            q->EnableControls();
    });
    auto grava = [q](const Variant& valor) {
        q->Edit();
        q->FieldByName("SEL")->SetValue(valor);
        q->Post();
    };
    // The loop below reaches only the first 50 keys, so SEL is cleared on the whole dataset first;
    // a row beyond them could otherwise keep an earlier tick.
    if (limite < chaves.size())
        for (q->First(); !q->Eof(); q->Next())
            grava(Variant(0));
    for (size_t i = 0; i < limite; ++i) {
        // Locate also moves the cursor, and grava edits the row under it. A key no longer found is
        // skipped.
        if (!q->Locate(chave, chaves[i]))
            continue;
        if (marcacao == Marcacao::Inverter)
            grava(Variant(q->FieldByName("SEL")->Value().AsInteger(0) == 1 ? 0 : 1));
        else
            grava(Variant(marcacao == Marcacao::Todos ? 1 : 0));
    }
}

void SelecaoEdoc::b_SelecionarTodosClick(rtl::TObject*) {
    marcarLinhas(Marcacao::Todos);
}
void SelecaoEdoc::b_DesmarcarTodosClick(rtl::TObject*) {
    marcarLinhas(Marcacao::Nenhum);
}
void SelecaoEdoc::b_InverterSelecaoClick(rtl::TObject*) {
    marcarLinhas(Marcacao::Inverter);
}

// Only adds ticks: ids missing from the list are skipped, and other rows keep the SEL the reopened
// query gave them. On the NF-e page one restored note with SITUACAO "C" is enough to show
// GroupCancelamento. An error is logged, not raised, and ticks already posted stay.
void SelecaoEdoc::restaurarSelecao(db::TDataSet& dataset) {
    try {
        db::TQuery* lista = contexto_.queryAtiva();
        if (!lista)
            return;
        lista->Close();
        lista->Open();
        for (dataset.First(); !dataset.Eof(); dataset.Next()) {
            if (!lista->Locate("ID_NOTA_FISCAL", dataset.FieldByName("ID_NOTA_FISCAL")->Value()))
                continue;
            lista->Edit();
            lista->FieldByName("SEL")->SetValue(1);
            lista->Post();
            if (PageControl1->ActivePage() == TabSheetNFe &&
                lista->FieldByName("SITUACAO")->AsString() == "C")
                GroupCancelamento->Visible = true;
        }
    } catch (const std::exception& e) {
        exibirLog(e.what(), clBlack);
    }
}
