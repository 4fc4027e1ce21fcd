#include "notes/NoteFormPages.h"

bool LivestockOrigin(const std::string& origem) {
    return origem == "F" || origem == "E";
}

TPaginasNota MostraFoldersRegras(TPaginasNota p, const TNotaPaginas& n,
                                 const std::optional<TCategoriaPaginas>& categoria) {
    p.PnlTransportadora = false;
    p.GroupBox2 = false;
    p.ImprimeNota.reset();
    p.LimpaTransporte = false;
    p.SemCategoria = !categoria;
    if (!categoria)
        return p;
    const TCategoriaPaginas& c = *categoria;
    const bool devolucao = n.DescOrigem == "DEVOLUCAO";
    const bool gado = LivestockOrigin(n.Origem);
    if (n.Editando)
        p.ImprimeNota = c.imprime_nota_devolucao;

    // Item page.
    if (devolucao) {
        p.TabSheet2 = false;
        p.TabSheet4 = true;
        p.TabSheet7 = false;
        p.TabSheet8 = false;
    } else if (c.estoque != 1 && c.nota_complemento != 1) {
        p.TabSheet2 = false;
    } else if (!gado) {
        p.TabSheet2 = true;
    } else {
        p.TabSheet2 = false;
        p.TabSheet7 = n.Automatica == 0;
        p.TabSheet8 = n.Automatica != 0;
    }

    // Complement group.
    p.GroupBox2 = true;
    p.PnlComplemento = false;
    p.PnlComplementoHeight = 0;
    auto transporte = [&](bool modalidadeTransporte, bool editavel) {
        p.PnlTransportadora = true;
        p.Transportadora = true;
        p.ModalidadeTransporte = modalidadeTransporte;
        p.ModalidadeFrete = true;
        p.TransporteEditavel = editavel;
    };
    if (gado) {
        transporte(false, false);
    } else if (c.importacao == 1 || (c.registro_88_grf == 1 && n.Origem == "M")) {
        transporte(true, true);
        p.PnlComplemento = true;
        p.PnlComplementoHeight = 67;
        p.OrdemCompraGado = c.importacao != 1;
    } else {
        p.PnlTransportadora = false;
        p.GroupBox2 = false;
        p.LimpaTransporte = n.Editando;
    }

    // A freight category shows the freight modality only.
    if (c.frete == 1 && !p.PnlTransportadora) {
        p.GroupBox2 = true;
        p.PnlTransportadora = true;
        p.ModalidadeFrete = true;
        p.Transportadora = false;
        p.ModalidadeTransporte = false;
        p.OrdemCompraGado = false;
        p.TransporteEditavel = false;
    }

    p.TabSheet5 = false;

    // Taxes.
    if (c.livro_fiscal != 0 || c.conta_debito != 0) {
        p.TabSheet3 = true;
        p.GrIcmsIpi = c.livro_fiscal == 1;
        if (p.GrIcmsIpi && ((c.conta_debito == 1 && n.Origem == "M") || gado || devolucao))
            p.GrIcmsIpiAlto = true;
        if (c.conta_debito != 1 && !gado && !devolucao) {
            p.GrOutrosImpostos = false;
        } else {
            p.GrOutrosImpostos = true;
            p.GrOutrosImpostosCliente = true;
        }
    } else {
        p.TabSheet3 = false;
    }

    // The cost object is then given per item.
    if (n.ObjetoCustoEntrada && c.objeto_custo_item_nota_entrada == 1)
        p.pnlEmpenho = false;

    p.ParteCliente = devolucao || c.devolucao == 1;

    // Services page.
    if ((c.servicos == 1 && !p.TabSheet7 && !p.TabSheet8) ||
        (c.frete == 1 && !p.TabSheet4 && !p.TabSheet7 && !p.TabSheet8)) {
        p.TabSheet10 = true;
        p.TabSheet2 = false;
    } else {
        p.TabSheet10 = false;
    }
    return p;
}
