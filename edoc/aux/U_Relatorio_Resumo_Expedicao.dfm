inherited F_Relatorio_Resumo_Expedicao: TF_Relatorio_Resumo_Expedicao
  object Q_ProdutoCaixa: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_ProdutoPeca: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_LinhaCaixa: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_LinhaPeca: TQuery
    DatabaseName = 'Data_Base'
  end
  inherited QRBand2: TQRBand
    inherited QRLabel1: TQRLabel
      Caption = 'Resumo por Produto'
    end
  end
  object QRBand8: TQRBand
    BandType = rbTitle
    Height = 36
    object QRLabelRomaneios: TQRLabel
      Left = 0
      Top = 2
      Width = 100
      Height = 14
      Caption = 'Romaneio (s)'
      Font.Style = [fsBold]
    end
    object QRMemo1: TQRMemo
      Left = 0
      Top = 18
      Width = 718
      Height = 14
    end
  end
  object QRSubProdutoCaixa: TQRSubDetail
    Height = 4
    object QRProdutoCaixa: TQuickRep
      DataSet = Q_ProdutoCaixa
      object QRCaixaCabecalho: TQRBand
        BandType = rbTitle
        Height = 52
        object QRCaixaTituloProduto: TQRLabel
          Left = 0
          Top = 18
          Width = 60
          Height = 14
          Caption = 'Produto'
          Font.Style = [fsBold]
        end
        object QRCaixaTituloDescricao: TQRLabel
          Left = 62
          Top = 18
          Width = 250
          Height = 14
          Caption = 'Descrição'
          Font.Style = [fsBold]
        end
        object QRCaixaTituloTipo: TQRLabel
          Left = 330
          Top = 2
          Width = 170
          Height = 14
          Caption = 'Caixa'
          Font.Style = [fsBold]
          Alignment = taCenter
        end
        object QRCaixaTituloUnidades: TQRLabel
          Left = 330
          Top = 18
          Width = 80
          Height = 14
          Caption = 'Unidades'
          Font.Style = [fsBold]
          Alignment = taRightJustify
        end
        object QRCaixaTituloPeso: TQRLabel
          Left = 420
          Top = 18
          Width = 80
          Height = 14
          Caption = 'Peso'
          Font.Style = [fsBold]
          Alignment = taRightJustify
        end
        object QRCaixaTituloRestricoes: TQRLabel
          Left = 520
          Top = 2
          Width = 198
          Height = 14
          Caption = 'TOTAL RESTRIÇÕES'
          Font.Style = [fsBold]
          Alignment = taCenter
        end
        object QRCaixaTituloRestricaoUnidades: TQRLabel
          Left = 520
          Top = 18
          Width = 90
          Height = 14
          Caption = 'Unidades'
          Font.Style = [fsBold]
          Alignment = taRightJustify
        end
        object QRCaixaTituloRestricaoPeso: TQRLabel
          Left = 620
          Top = 18
          Width = 98
          Height = 14
          Caption = 'Peso'
          Font.Style = [fsBold]
          Alignment = taRightJustify
        end
        object QRCaixaTituloTotal: TQRLabel
          Left = 330
          Top = 34
          Width = 388
          Height = 14
          Caption = 'TOTAL'
          Font.Style = [fsBold]
          Alignment = taCenter
        end
      end
      object QRCaixaDetalhe: TQRBand
        BandType = rbDetail
        Height = 16
        object QRCaixaProduto: TQRDBText
          Left = 0
          Top = 1
          Width = 60
          Height = 14
          DataSet = Q_ProdutoCaixa
          DataField = 'CODIGO_PRODUTO'
        end
        object QRCaixaDescricao: TQRDBText
          Left = 62
          Top = 1
          Width = 266
          Height = 14
          DataSet = Q_ProdutoCaixa
          DataField = 'DESCRICAO_PRODUTO'
        end
        object QRCaixaQuantidade: TQRDBText
          Left = 330
          Top = 1
          Width = 80
          Height = 14
          DataSet = Q_ProdutoCaixa
          DataField = 'QUANTIDADE'
          Mask = '0.00'
          Alignment = taRightJustify
        end
        object QRCaixaPeso: TQRDBText
          Left = 420
          Top = 1
          Width = 80
          Height = 14
          DataSet = Q_ProdutoCaixa
          DataField = 'PESO'
          Mask = ',0.000'
          Alignment = taRightJustify
        end
        object QRCaixaRestricaoUnidades: TQRDBText
          Left = 520
          Top = 1
          Width = 90
          Height = 14
          DataSet = Q_ProdutoCaixa
          DataField = 'QTDE_UNIDADE_RESTRICAO'
          Mask = '0.00'
          Alignment = taRightJustify
        end
        object QRCaixaRestricaoPeso: TQRDBText
          Left = 620
          Top = 1
          Width = 98
          Height = 14
          DataSet = Q_ProdutoCaixa
          DataField = 'QTDE_QUILOS_RESTRICAO'
          Mask = ',0.000'
          Alignment = taRightJustify
        end
      end
      object QRCaixaRodape: TQRBand
        BandType = rbSummary
        Height = 22
        object QRCaixaTotal: TQRLabel
          Left = 200
          Top = 2
          Width = 120
          Height = 14
          Caption = 'Total Caixas:'
          Font.Style = [fsBold]
          Alignment = taRightJustify
        end
        object QRCaixaTotalQuantidade: TQRDBText
          Left = 330
          Top = 2
          Width = 80
          Height = 14
          DataSet = Q_ProdutoCaixa
          DataField = 'QUANTIDADE_ACUMULADA'
          Mask = '0.00'
          Alignment = taRightJustify
          Font.Style = [fsBold]
        end
        object QRCaixaTotalPeso: TQRDBText
          Left = 420
          Top = 2
          Width = 80
          Height = 14
          DataSet = Q_ProdutoCaixa
          DataField = 'PESO_ACUMULADO'
          Mask = ',0.000'
          Alignment = taRightJustify
          Font.Style = [fsBold]
        end
        object QRCaixaTotalRestricaoUnidades: TQRDBText
          Left = 520
          Top = 2
          Width = 90
          Height = 14
          DataSet = Q_ProdutoCaixa
          DataField = 'QTDE_UNIDADE_RESTRICAO_ACUMUL'
          Mask = '0.00'
          Alignment = taRightJustify
          Font.Style = [fsBold]
        end
        object QRCaixaTotalRestricaoPeso: TQRDBText
          Left = 620
          Top = 2
          Width = 98
          Height = 14
          DataSet = Q_ProdutoCaixa
          DataField = 'QTDE_QUILOS_RESTRICAO_ACUMUL'
          Mask = ',0.000'
          Alignment = taRightJustify
          Font.Style = [fsBold]
        end
      end
    end
  end
  object QRSubProdutoPeca: TQRSubDetail
    Height = 4
    object QRProdutoPeca: TQuickRep
      DataSet = Q_ProdutoPeca
      object QRPecaCabecalho: TQRBand
        BandType = rbTitle
        Height = 52
        object QRPecaTituloProduto: TQRLabel
          Left = 0
          Top = 18
          Width = 60
          Height = 14
          Caption = 'Produto'
          Font.Style = [fsBold]
        end
        object QRPecaTituloDescricao: TQRLabel
          Left = 62
          Top = 18
          Width = 250
          Height = 14
          Caption = 'Descrição'
          Font.Style = [fsBold]
        end
        object QRPecaTituloTipo: TQRLabel
          Left = 330
          Top = 2
          Width = 170
          Height = 14
          Caption = 'Peça'
          Font.Style = [fsBold]
          Alignment = taCenter
        end
        object QRPecaTituloUnidades: TQRLabel
          Left = 330
          Top = 18
          Width = 80
          Height = 14
          Caption = 'Unidades'
          Font.Style = [fsBold]
          Alignment = taRightJustify
        end
        object QRPecaTituloPeso: TQRLabel
          Left = 420
          Top = 18
          Width = 80
          Height = 14
          Caption = 'Peso'
          Font.Style = [fsBold]
          Alignment = taRightJustify
        end
        object QRPecaTituloRestricoes: TQRLabel
          Left = 520
          Top = 2
          Width = 198
          Height = 14
          Caption = 'TOTAL RESTRIÇÕES'
          Font.Style = [fsBold]
          Alignment = taCenter
        end
        object QRPecaTituloRestricaoUnidades: TQRLabel
          Left = 520
          Top = 18
          Width = 90
          Height = 14
          Caption = 'Unidades'
          Font.Style = [fsBold]
          Alignment = taRightJustify
        end
        object QRPecaTituloRestricaoPeso: TQRLabel
          Left = 620
          Top = 18
          Width = 98
          Height = 14
          Caption = 'Peso'
          Font.Style = [fsBold]
          Alignment = taRightJustify
        end
        object QRPecaTituloTotal: TQRLabel
          Left = 330
          Top = 34
          Width = 388
          Height = 14
          Caption = 'TOTAL'
          Font.Style = [fsBold]
          Alignment = taCenter
        end
      end
      object QRPecaDetalhe: TQRBand
        BandType = rbDetail
        Height = 16
        object QRPecaProduto: TQRDBText
          Left = 0
          Top = 1
          Width = 60
          Height = 14
          DataSet = Q_ProdutoPeca
          DataField = 'CODIGO_PRODUTO'
        end
        object QRPecaDescricao: TQRDBText
          Left = 62
          Top = 1
          Width = 266
          Height = 14
          DataSet = Q_ProdutoPeca
          DataField = 'DESCRICAO_PRODUTO'
        end
        object QRPecaQuantidade: TQRDBText
          Left = 330
          Top = 1
          Width = 80
          Height = 14
          DataSet = Q_ProdutoPeca
          DataField = 'QUANTIDADE'
          Mask = '0.00'
          Alignment = taRightJustify
        end
        object QRPecaPeso: TQRDBText
          Left = 420
          Top = 1
          Width = 80
          Height = 14
          DataSet = Q_ProdutoPeca
          DataField = 'PESO'
          Mask = ',0.000'
          Alignment = taRightJustify
        end
        object QRPecaRestricaoUnidades: TQRDBText
          Left = 520
          Top = 1
          Width = 90
          Height = 14
          DataSet = Q_ProdutoPeca
          DataField = 'QTDE_UNIDADE_RESTRICAO'
          Mask = '0.00'
          Alignment = taRightJustify
        end
        object QRPecaRestricaoPeso: TQRDBText
          Left = 620
          Top = 1
          Width = 98
          Height = 14
          DataSet = Q_ProdutoPeca
          DataField = 'QTDE_QUILOS_RESTRICAO'
          Mask = ',0.000'
          Alignment = taRightJustify
        end
      end
      object QRPecaRodape: TQRBand
        BandType = rbSummary
        Height = 22
        object QRPecaTotal: TQRLabel
          Left = 200
          Top = 2
          Width = 120
          Height = 14
          Caption = 'Total Peças:'
          Font.Style = [fsBold]
          Alignment = taRightJustify
        end
        object QRPecaTotalQuantidade: TQRDBText
          Left = 330
          Top = 2
          Width = 80
          Height = 14
          DataSet = Q_ProdutoPeca
          DataField = 'QUANTIDADE_ACUMULADA'
          Mask = '0.00'
          Alignment = taRightJustify
          Font.Style = [fsBold]
        end
        object QRPecaTotalPeso: TQRDBText
          Left = 420
          Top = 2
          Width = 80
          Height = 14
          DataSet = Q_ProdutoPeca
          DataField = 'PESO_ACUMULADO'
          Mask = ',0.000'
          Alignment = taRightJustify
          Font.Style = [fsBold]
        end
        object QRPecaTotalRestricaoUnidades: TQRDBText
          Left = 520
          Top = 2
          Width = 90
          Height = 14
          DataSet = Q_ProdutoPeca
          DataField = 'QTDE_UNIDADE_RESTRICAO_ACUMUL'
          Mask = '0.00'
          Alignment = taRightJustify
          Font.Style = [fsBold]
        end
        object QRPecaTotalRestricaoPeso: TQRDBText
          Left = 620
          Top = 2
          Width = 98
          Height = 14
          DataSet = Q_ProdutoPeca
          DataField = 'QTDE_QUILOS_RESTRICAO_ACUMUL'
          Mask = ',0.000'
          Alignment = taRightJustify
          Font.Style = [fsBold]
        end
      end
    end
  end
  object QRChildBand2: TQRBand
    BandType = rbDetail
    Height = 22
    object QRTotalGeral: TQRLabel
      Left = 200
      Top = 4
      Width = 120
      Height = 14
      Caption = 'Total:'
      Font.Style = [fsBold]
      Alignment = taRightJustify
    end
    object QRTotalQuantidade: TQRLabel
      Left = 330
      Top = 4
      Width = 80
      Height = 14
      Caption = ''
      Font.Style = [fsBold]
      Alignment = taRightJustify
    end
    object QRTotalPeso: TQRLabel
      Left = 420
      Top = 4
      Width = 80
      Height = 14
      Caption = ''
      Font.Style = [fsBold]
      Alignment = taRightJustify
    end
    object QRTotalRestricaoUnidades: TQRLabel
      Left = 520
      Top = 4
      Width = 90
      Height = 14
      Caption = ''
      Font.Style = [fsBold]
      Alignment = taRightJustify
    end
    object QRTotalRestricaoPeso: TQRLabel
      Left = 620
      Top = 4
      Width = 98
      Height = 14
      Caption = ''
      Font.Style = [fsBold]
      Alignment = taRightJustify
    end
  end
  object QRBandTituloLinha: TQRBand
    BandType = rbDetail
    Height = 24
    object QRTituloLinha: TQRLabel
      Left = 0
      Top = 6
      Width = 400
      Height = 16
      Caption = 'Resumo por Linha de Produto'
      Font.Size = 10
      Font.Style = [fsBold]
    end
  end
  object QRSubLinhaCaixa: TQRSubDetail
    Height = 4
    object QRLinhaCaixa: TQuickRep
      DataSet = Q_LinhaCaixa
      object QRLinhaCxCabecalho: TQRBand
        BandType = rbTitle
        Height = 36
        object QRLinhaCxTituloLinha: TQRLabel
          Left = 0
          Top = 18
          Width = 300
          Height = 14
          Caption = 'Linha Produto'
          Font.Style = [fsBold]
        end
        object QRLinhaCxTituloTipo: TQRLabel
          Left = 330
          Top = 2
          Width = 200
          Height = 14
          Caption = 'Caixa'
          Font.Style = [fsBold]
          Alignment = taCenter
        end
        object QRLinhaCxTituloUnidades: TQRLabel
          Left = 330
          Top = 18
          Width = 120
          Height = 14
          Caption = 'Total (Unidades)'
          Font.Style = [fsBold]
          Alignment = taRightJustify
        end
        object QRLinhaCxTituloQuilos: TQRLabel
          Left = 460
          Top = 18
          Width = 120
          Height = 14
          Caption = 'Total (Quilos)'
          Font.Style = [fsBold]
          Alignment = taRightJustify
        end
      end
      object QRLinhaCxDetalhe: TQRBand
        BandType = rbDetail
        Height = 16
        object QRLinhaCxLinha: TQRDBText
          Left = 0
          Top = 1
          Width = 40
          Height = 14
          DataSet = Q_LinhaCaixa
          DataField = 'CODIGO_LINHA'
        end
        object QRLinhaCxDescricao: TQRDBText
          Left = 42
          Top = 1
          Width = 280
          Height = 14
          DataSet = Q_LinhaCaixa
          DataField = 'DESCRICAO_LINHA'
        end
        object QRLinhaCxQuantidade: TQRDBText
          Left = 330
          Top = 1
          Width = 120
          Height = 14
          DataSet = Q_LinhaCaixa
          DataField = 'QUANTIDADE'
          Mask = '0.00'
          Alignment = taRightJustify
        end
        object QRLinhaCxPeso: TQRDBText
          Left = 460
          Top = 1
          Width = 120
          Height = 14
          DataSet = Q_LinhaCaixa
          DataField = 'PESO'
          Mask = ',0.000'
          Alignment = taRightJustify
        end
      end
      object QRLinhaCxRodape: TQRBand
        BandType = rbSummary
        Height = 22
        object QRLinhaCxTotal: TQRLabel
          Left = 200
          Top = 2
          Width = 120
          Height = 14
          Caption = 'Total Caixas:'
          Font.Style = [fsBold]
          Alignment = taRightJustify
        end
        object QRLinhaCxTotalQuantidade: TQRDBText
          Left = 330
          Top = 2
          Width = 120
          Height = 14
          DataSet = Q_LinhaCaixa
          DataField = 'QUANTIDADE_ACUMULADA'
          Mask = '0.00'
          Alignment = taRightJustify
          Font.Style = [fsBold]
        end
        object QRLinhaCxTotalPeso: TQRDBText
          Left = 460
          Top = 2
          Width = 120
          Height = 14
          DataSet = Q_LinhaCaixa
          DataField = 'PESO_ACUMULADO'
          Mask = ',0.000'
          Alignment = taRightJustify
          Font.Style = [fsBold]
        end
      end
    end
  end
  object QRSubLinhaPeca: TQRSubDetail
    Height = 4
    object QRLinhaPeca: TQuickRep
      DataSet = Q_LinhaPeca
      object QRLinhaPcCabecalho: TQRBand
        BandType = rbTitle
        Height = 36
        object QRLinhaPcTituloLinha: TQRLabel
          Left = 0
          Top = 18
          Width = 300
          Height = 14
          Caption = 'Linha Produto'
          Font.Style = [fsBold]
        end
        object QRLinhaPcTituloTipo: TQRLabel
          Left = 330
          Top = 2
          Width = 200
          Height = 14
          Caption = 'Peça'
          Font.Style = [fsBold]
          Alignment = taCenter
        end
        object QRLinhaPcTituloUnidades: TQRLabel
          Left = 330
          Top = 18
          Width = 120
          Height = 14
          Caption = 'Total (Unidades)'
          Font.Style = [fsBold]
          Alignment = taRightJustify
        end
        object QRLinhaPcTituloQuilos: TQRLabel
          Left = 460
          Top = 18
          Width = 120
          Height = 14
          Caption = 'Total (Quilos)'
          Font.Style = [fsBold]
          Alignment = taRightJustify
        end
      end
      object QRLinhaPcDetalhe: TQRBand
        BandType = rbDetail
        Height = 16
        object QRLinhaPcLinha: TQRDBText
          Left = 0
          Top = 1
          Width = 40
          Height = 14
          DataSet = Q_LinhaPeca
          DataField = 'CODIGO_LINHA'
        end
        object QRLinhaPcDescricao: TQRDBText
          Left = 42
          Top = 1
          Width = 280
          Height = 14
          DataSet = Q_LinhaPeca
          DataField = 'DESCRICAO_LINHA'
        end
        object QRLinhaPcQuantidade: TQRDBText
          Left = 330
          Top = 1
          Width = 120
          Height = 14
          DataSet = Q_LinhaPeca
          DataField = 'QUANTIDADE'
          Mask = '0.00'
          Alignment = taRightJustify
        end
        object QRLinhaPcPeso: TQRDBText
          Left = 460
          Top = 1
          Width = 120
          Height = 14
          DataSet = Q_LinhaPeca
          DataField = 'PESO'
          Mask = ',0.000'
          Alignment = taRightJustify
        end
      end
      object QRLinhaPcRodape: TQRBand
        BandType = rbSummary
        Height = 22
        object QRLinhaPcTotal: TQRLabel
          Left = 200
          Top = 2
          Width = 120
          Height = 14
          Caption = 'Total Peças:'
          Font.Style = [fsBold]
          Alignment = taRightJustify
        end
        object QRLinhaPcTotalQuantidade: TQRDBText
          Left = 330
          Top = 2
          Width = 120
          Height = 14
          DataSet = Q_LinhaPeca
          DataField = 'QUANTIDADE_ACUMULADA'
          Mask = '0.00'
          Alignment = taRightJustify
          Font.Style = [fsBold]
        end
        object QRLinhaPcTotalPeso: TQRDBText
          Left = 460
          Top = 2
          Width = 120
          Height = 14
          DataSet = Q_LinhaPeca
          DataField = 'PESO_ACUMULADO'
          Mask = ',0.000'
          Alignment = taRightJustify
          Font.Style = [fsBold]
        end
      end
    end
  end
  object QRChildBand1: TQRBand
    BandType = rbDetail
    Height = 22
    object QRTotalGeralLinha: TQRLabel
      Left = 200
      Top = 4
      Width = 120
      Height = 14
      Caption = 'Total:'
      Font.Style = [fsBold]
      Alignment = taRightJustify
    end
    object QRTotalLinhaQuantidade: TQRLabel
      Left = 330
      Top = 4
      Width = 120
      Height = 14
      Caption = ''
      Font.Style = [fsBold]
      Alignment = taRightJustify
    end
    object QRTotalLinhaPeso: TQRLabel
      Left = 460
      Top = 4
      Width = 120
      Height = 14
      Caption = ''
      Font.Style = [fsBold]
      Alignment = taRightJustify
    end
  end
end
