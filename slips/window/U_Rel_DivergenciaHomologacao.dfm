inherited F_Rel_DivergenciaHomologacao: TF_Rel_DivergenciaHomologacao
  Caption = 'Divergências Homologação Boleto'
  object Q_DivergenciaHomologacaoBoleto: TQuery
    DatabaseName = 'Data_Base'
  end
  object ppR_DivergenciaHomologacao: TQuickRep
    DataSet = Q_DivergenciaHomologacaoBoleto
    ReportTitle = 'Divergências Homologação Boleto'
    Page.Width = 215.9
    Page.Length = 279.4
    Page.LeftMargin = 6.35
    Page.RightMargin = 6.35
    Page.TopMargin = 6.35
    Page.BottomMargin = 6.35
    object ppCabecalho: TQRBand
      BandType = rbPageHeader
      Height = 172
      object ppLogo: TQRImage
        Left = 0
        Top = 0
        Width = 120
        Height = 56
      end
      object ppTitulo: TQRLabel
        Left = 130
        Top = 16
        Width = 508
        Height = 24
        Caption = 'Divergências Homologação Boleto'
        Font.Style = [fsBold]
        Font.Size = 14
        Alignment = taCenter
      end
      object ppRotuloEmpresa: TQRLabel
        Left = 0
        Top = 64
        Width = 110
        Height = 16
        Caption = 'Empresa:'
        Font.Style = [fsBold]
      end
      object ppEmpresa: TQRDBText
        Left = 112
        Top = 64
        Width = 656
        Height = 16
        DataSet = Q_DivergenciaHomologacaoBoleto
        DataField = 'RAZAO_SOCIAL'
      end
      object ppRotuloBanco: TQRLabel
        Left = 0
        Top = 82
        Width = 110
        Height = 16
        Caption = 'Banco:'
        Font.Style = [fsBold]
      end
      object ppBanco: TQRDBText
        Left = 112
        Top = 82
        Width = 656
        Height = 16
        DataSet = Q_DivergenciaHomologacaoBoleto
        DataField = 'BANCO_DESCRICAO'
      end
      object ppRotuloAgencia: TQRLabel
        Left = 0
        Top = 100
        Width = 110
        Height = 16
        Caption = 'Agência:'
        Font.Style = [fsBold]
      end
      object ppAgencia: TQRDBText
        Left = 112
        Top = 100
        Width = 656
        Height = 16
        DataSet = Q_DivergenciaHomologacaoBoleto
        DataField = 'AGENCIA_DESCRICAO'
      end
      object ppRotuloConta: TQRLabel
        Left = 0
        Top = 118
        Width = 110
        Height = 16
        Caption = 'Conta Corrente:'
        Font.Style = [fsBold]
      end
      object ppConta: TQRDBText
        Left = 112
        Top = 118
        Width = 656
        Height = 16
        DataSet = Q_DivergenciaHomologacaoBoleto
        DataField = 'CONTA_DESCRICAO'
      end
      object ppRotuloEspecie: TQRLabel
        Left = 0
        Top = 136
        Width = 110
        Height = 16
        Caption = 'Espécie Cobrança:'
        Font.Style = [fsBold]
      end
      object ppEspecie: TQRDBText
        Left = 112
        Top = 136
        Width = 656
        Height = 16
        DataSet = Q_DivergenciaHomologacaoBoleto
        DataField = 'ESPECIE_COBRANCA_DESCRICAO'
      end
      object ppColunaCampo: TQRLabel
        Left = 0
        Top = 154
        Width = 200
        Height = 16
        Caption = 'Campo Alterado'
        Font.Style = [fsBold]
      end
      object ppColunaAntigo: TQRLabel
        Left = 206
        Top = 154
        Width = 278
        Height = 16
        Caption = 'Valor Antigo'
        Font.Style = [fsBold]
      end
      object ppColunaNovo: TQRLabel
        Left = 490
        Top = 154
        Width = 278
        Height = 16
        Caption = 'Valor Novo'
        Font.Style = [fsBold]
      end
      object ppLinhaCabecalho: TQRShape
        Left = 0
        Top = 171
        Width = 768
        Height = 1
        Shape = qrsHorLine
      end
    end
    object ppDetalhe: TQRBand
      BandType = rbDetail
      Height = 18
      Stretch = True
      object ppCampoAlterado: TQRMemo
        Left = 0
        Top = 1
        Width = 200
        Height = 16
      end
      object ppValorAntigo: TQRMemo
        Left = 206
        Top = 1
        Width = 278
        Height = 16
      end
      object ppValorNovo: TQRMemo
        Left = 490
        Top = 1
        Width = 278
        Height = 16
      end
    end
    object ppRodape: TQRBand
      BandType = rbPageFooter
      Height = 22
      object ppLinhaRodape: TQRShape
        Left = 0
        Top = 0
        Width = 768
        Height = 1
        Shape = qrsHorLine
      end
      object ppSoftware: TQRLabel
        Left = 0
        Top = 4
        Width = 140
        Height = 16
        Caption = 'MORVELIN Software'
        Font.Style = [fsBold]
      end
      object ppRotuloUsuario: TQRLabel
        Left = 150
        Top = 4
        Width = 50
        Height = 16
        Caption = 'Usuário:'
        Font.Style = [fsBold]
      end
      object ppUsuario: TQRLabel
        Left = 202
        Top = 4
        Width = 150
        Height = 16
        Caption = ''
      end
      object ppRotuloEmissao: TQRLabel
        Left = 360
        Top = 4
        Width = 52
        Height = 16
        Caption = 'Emissão:'
        Font.Style = [fsBold]
      end
      object ppEmissao: TQRLabel
        Left = 414
        Top = 4
        Width = 110
        Height = 16
        Caption = ''
      end
      object ppPagina: TQRSysData
        Left = 600
        Top = 4
        Width = 110
        Height = 16
        Alignment = taRightJustify
        Data = qrsPageNumber
        Text = 'Página '
      end
      object ppPaginas: TQRSysData
        Left = 714
        Top = 4
        Width = 54
        Height = 16
        Data = qrsPageCount
        Text = 'de '
      end
    end
  end
end
