/*
 * Sets up one VAT-withholding receipt that can be printed: a currency, a report layout, the
 * company's withholding parameters, the receipt and its links to two titles. The supplier is
 * chosen first, and without a suitable one nothing is written. The parameters tie the currency and
 * the layout together, so both are inserted before them. The receipt's amounts are fixed figures,
 * not sums of the linked titles.
 */
#include "hostdb/DemoRetencaoIva.h"

#include "hostdb/routines/Query.h"

namespace hostdb {

// Report definition in the text form of a Delphi form file, stored as it stands in the layout
// table. Each DataField must be a field of the pipeline named in DataSet. Some of them, such as
// NOME_FORNECEDOR, TITULOS, SIMBOLO_MOEDA and VALOR_EXTENSO, are not columns of the receipt row
// inserted below, so the pipeline has to supply them. The amounts share Left 300 and Width 140 and
// are right-aligned, which lines them up at 440; their mask groups thousands and shows no
// decimals.
const char* const kModeloComprovanteRetencaoDemo = R"(object Comprovante: TQuickRep
  DataSet = RBpp_Imprime_Comprovante_Retencao
  ReportTitle = 'Comprobante de Retención'
  object Titulo: TQRBand
    BandType = rbTitle
    Height = 60
    object Cabecalho: TQRLabel
      Left = 0
      Top = 4
      Width = 400
      Font.Size = 12
      Font.Style = [fsBold]
      Caption = 'COMPROBANTE DE RETENCIÓN DEL IVA'
    end
    object Numero: TQRDBText
      Left = 480
      Top = 4
      Width = 200
      DataSet = RBpp_Imprime_Comprovante_Retencao
      DataField = 'NUMERO_COMPROVANTE'
    end
    object Data: TQRDBText
      Left = 480
      Top = 24
      Width = 200
      DataSet = RBpp_Imprime_Comprovante_Retencao
      DataField = 'DATA_COMPROVANTE'
    end
  end
  object Detalhe: TQRBand
    BandType = rbDetail
    Height = 200
    object RotuloFornecedor: TQRLabel
      Left = 0
      Top = 4
      Width = 120
      Caption = 'Proveedor:'
    end
    object Fornecedor: TQRDBText
      Left = 124
      Top = 4
      Width = 360
      DataSet = RBpp_Imprime_Comprovante_Retencao
      DataField = 'NOME_FORNECEDOR'
    end
    object RotuloRuc: TQRLabel
      Left = 0
      Top = 22
      Width = 120
      Caption = 'RUC:'
    end
    object Ruc: TQRDBText
      Left = 124
      Top = 22
      Width = 200
      DataSet = RBpp_Imprime_Comprovante_Retencao
      DataField = 'RUC_FORNECEDOR'
    end
    object RotuloPagamento: TQRLabel
      Left = 0
      Top = 40
      Width = 120
      Caption = 'Fecha de pago:'
    end
    object Pagamento: TQRDBText
      Left = 124
      Top = 40
      Width = 200
      DataSet = RBpp_Imprime_Comprovante_Retencao
      DataField = 'DATA_PAGAMENTO'
    end
    object RotuloTitulos: TQRLabel
      Left = 0
      Top = 58
      Width = 120
      Caption = 'Facturas:'
    end
    object Titulos: TQRDBText
      Left = 124
      Top = 58
      Width = 480
      DataSet = RBpp_Imprime_Comprovante_Retencao
      DataField = 'TITULOS'
    end
    object RotuloTransacao: TQRLabel
      Left = 0
      Top = 80
      Width = 200
      Caption = 'Valor de la transacción:'
    end
    object Transacao: TQRDBText
      Left = 300
      Top = 80
      Width = 140
      Alignment = taRightJustify
      DataSet = RBpp_Imprime_Comprovante_Retencao
      DataField = 'VALOR_TRANSACAO'
      Mask = '#,##0'
    end
    object RotuloIva: TQRLabel
      Left = 0
      Top = 98
      Width = 200
      Caption = 'IVA incluido:'
    end
    object Iva: TQRDBText
      Left = 300
      Top = 98
      Width = 140
      Alignment = taRightJustify
      DataSet = RBpp_Imprime_Comprovante_Retencao
      DataField = 'VALOR_IVA_INCLUIDO'
      Mask = '#,##0'
    end
    object RotuloRetencao5: TQRLabel
      Left = 0
      Top = 116
      Width = 200
      Caption = 'Retención IVA 5%:'
    end
    object Retencao5: TQRDBText
      Left = 300
      Top = 116
      Width = 140
      Alignment = taRightJustify
      DataSet = RBpp_Imprime_Comprovante_Retencao
      DataField = 'VALOR_RETENCAO_5'
      Mask = '#,##0'
    end
    object RotuloRetencao10: TQRLabel
      Left = 0
      Top = 134
      Width = 200
      Caption = 'Retención IVA 10%:'
    end
    object Retencao10: TQRDBText
      Left = 300
      Top = 134
      Width = 140
      Alignment = taRightJustify
      DataSet = RBpp_Imprime_Comprovante_Retencao
      DataField = 'VALOR_RETENCAO_10'
      Mask = '#,##0'
    end
    object RotuloTotal: TQRLabel
      Left = 0
      Top = 152
      Width = 200
      Font.Style = [fsBold]
      Caption = 'Total retenido:'
    end
    object Moeda: TQRDBText
      Left = 250
      Top = 152
      Width = 40
      DataSet = RBpp_Imprime_Comprovante_Retencao
      DataField = 'SIMBOLO_MOEDA'
    end
    object Total: TQRDBText
      Left = 300
      Top = 152
      Width = 140
      Alignment = taRightJustify
      Font.Style = [fsBold]
      DataSet = RBpp_Imprime_Comprovante_Retencao
      DataField = 'VALOR_TOTAL_RETENCAO'
      Mask = '#,##0'
    end
    object Extenso: TQRDBText
      Left = 0
      Top = 174
      Width = 680
      DataSet = RBpp_Imprime_Comprovante_Retencao
      DataField = 'VALOR_EXTENSO'
    end
  end
end
)";

using db::driver::Connection;
using rtl::Variant;

// Expects the supplier's titles to exist already and inserts under fixed ids without looking for
// earlier rows, so a second run would insert the same keys again. The tax is included in the
// prices: 1 050 000 / 21 = 50 000 at 5 % and 2 200 000 / 11 = 200 000 at 10 %. Withholding 30 %
// gives 15 000 and 60 000, which makes 75 000 in total.
void FillDemoRetencaoIva(Connection& c) {
    // A supplier of company 1 with two payable titles.
    const auto fornecedor = detail::FirstRow(
        c, "SELECT CODIGO_FORNECEDOR FROM DURNA_FIN.TITULO_PAGAR WHERE CODIGO_EMPRESA = 1"
           " AND CODIGO_FORNECEDOR IS NOT NULL GROUP BY CODIGO_FORNECEDOR HAVING COUNT(1) >= 2"
           " ORDER BY CODIGO_FORNECEDOR");
    // No supplier of company 1 has two titles, so the receipt could not cover a pair; leaving here
    // also skips the currency, layout and parameters.
    if (!fornecedor)
        return;
    // The currency whose symbol stands beside the total; the parameters below refer to it by this
    // id.
    c.Execute("INSERT INTO DURNA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, SIGLA) VALUES (:I, 'Guaraní', 'Gs.')",
              {{"I", kIndiceGuaraniDemo}});
    // The layout is kept as data, so a change to the template constant shows only after this row
    // is written anew.
    c.Execute("INSERT INTO DURNA_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO, LAYOUT)"
              " VALUES (:I, 'COMPROVANTE RETENCAO IVA', :L)",
              {{"I", kLayoutComprovanteRetencaoDemo}, {"L", std::string(kModeloComprovanteRetencaoDemo)}});
    // The two percentages are shares of the VAT, not of the price: 30 means 30 % of the tax
    // contained in the amount.
    c.Execute("INSERT INTO DURNA_FIS.PARAMETRO_RETENCAO_IVA (CODIGO_EMPRESA, PERCENTUAL_RETENCAO_5,"
              " PERCENTUAL_RETENCAO_10, CODIGO_INDICE, ID_LAYOUT_COMPROVANTE) VALUES (1, 30, 30, :I, :L)",
              {{"I", kIndiceGuaraniDemo}, {"L", kLayoutComprovanteRetencaoDemo}});
    // 1 050 000 at 5 % (VAT 50 000) and 2 200 000 at 10 % (VAT 200 000); 30 % of each VAT withheld.
    c.Execute(
        "INSERT INTO DURNA_FIS.COMPROVANTE_RETENCAO_IVA (ID_RELACIONAMENTO_RETENCAO_IVA, CODIGO_EMPRESA,"
        " NUMERO_COMPROVANTE, DATA_COMPROVANTE, DATA_PAGAMENTO, CODIGO_FORNECEDOR, VALOR_TRANSACAO,"
        " VALOR_IVA_INCLUIDO, VALOR_TOTAL, VALOR_RETENCAO_5, VALOR_RETENCAO_10)"
        " VALUES (:R, 1, '001-001-0000123', DATE '2026-03-12', DATE '2026-03-10', :F, 3250000, 250000,"
        " 3250000, 15000, 60000)",
        {{"R", kComprovanteRetencaoDemo}, {"F", (*fornecedor)[0]}});
    // The ordering sits in an inner query because Oracle assigns ROWNUM before it sorts; on one
    // level the limit could keep any two titles. The filter on company and supplier is the one
    // that counted at least two titles above, so two links are written.
    c.Execute(
        "INSERT INTO DURNA_FIS.COMPROVANTE_RETENCAO_IVA_TIT (ID_RELACIONAMENTO_RETENCAO_IVA,"
        " SEQUENCIAL_TITULO_PAGAR) SELECT :R, SEQUENCIAL_TITULO_PAGAR FROM (SELECT SEQUENCIAL_TITULO_PAGAR"
        " FROM DURNA_FIN.TITULO_PAGAR WHERE CODIGO_EMPRESA = 1 AND CODIGO_FORNECEDOR = :F"
        " ORDER BY SEQUENCIAL_TITULO_PAGAR) WHERE ROWNUM <= 2",
        {{"R", kComprovanteRetencaoDemo}, {"F", (*fornecedor)[0]}});
}

} // namespace hostdb
