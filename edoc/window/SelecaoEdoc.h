#pragma once
// The ticks of the window's lists: the ticked rows of the load-list and order grids into the selection
// table, select all, none or invert on the tab showing (each displayed row's key locates its first query
// row), and the ticks again from a selection after a send or resolve.
#include <cstdint>
#include <memory>
#include <string>

#include "edoc/ContextoAbaEdoc.h"

class AbaCTe;

class SelecaoEdoc : private AbaEdoc {
public:
    // The CT-e and trip tabs are the window's, made by each manager after the selection.
    SelecaoEdoc(IContextoAbaEdoc& contexto, const std::unique_ptr<AbaCTe>& abaCTe);

    void gravarSelecaoRomaneio();
    void gravarSelecaoOrdemCompra();
    // Select all (1), none (0) or invert on one list tab, by each displayed row's key.
    void marcarOrdemCompra(int valor);
    void marcarRomaneio(int valor);
    void inverterOrdemCompra();
    void inverterRomaneio();
    void marcarLinhas(Marcacao marcacao);
    void marcarLista(db::TQuery& lista, vcl::TcxGridTableView& grade, const std::string& chave,
                     Marcacao marcacao);
    void restaurarSelecao(db::TDataSet& dataset);
    void b_SelecionarTodosClick(rtl::TObject* Sender);
    void b_DesmarcarTodosClick(rtl::TObject* Sender);
    void b_InverterSelecaoClick(rtl::TObject* Sender);

    // Ticked load-list rows whose order is a re-delivery (set by gravarSelecaoRomaneio).
    int32_t vQuantidadeReentrega = 0;

private:
    const std::unique_ptr<AbaCTe>& abaCTe_;
};
