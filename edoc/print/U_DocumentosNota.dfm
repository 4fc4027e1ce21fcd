object F_DocumentosNota: TF_DocumentosNota
  Caption = 'Documentos da Nota'
  object QVoucher: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Relatorio: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_ValePallet: TQuery
    DatabaseName = 'Data_Base'
  end
  object ppVoucher: TQuickRep
    DataSet = QVoucher
    ReportTitle = 'Vale de Devolução'
    Page.LeftMargin = 10
    Page.RightMargin = 10
    Page.TopMargin = 10
    Page.BottomMargin = 10
    object ppHeaderBand7: TQRBand
      BandType = rbPageHeader
      Height = 64
      object ppImage7: TQRImage
        Left = 0
        Top = 0
        Width = 120
        Height = 56
      end
      object ppLabelVoucher: TQRLabel
        Left = 240
        Top = 4
        Width = 360
        Height = 16
        Caption = 'Vale de Devolução'
        Font.Size = 14
        Font.Style = [fsBold]
      end
      object ppVoucherEmpresa: TQRDBText
        Left = 240
        Top = 34
        Width = 360
        Height = 16
        DataSet = QVoucher
        DataField = 'NOME_EMPRESA'
      end
    end
    object ppGroupHeaderBand7: TQRGroup
      Expression = 'ID_BOLETIM_OCORRENCIA_DEV'
      ForceNewPage = True
      Height = 0
    end
    object ppDetailBand7: TQRBand
      BandType = rbDetail
      Height = 150
      object ppRotuloVoucher1: TQRLabel
        Left = 0
        Top = 4
        Width = 110
        Height = 16
        Caption = 'Cliente:'
        Font.Style = [fsBold]
      end
      object ppVoucher1: TQRDBText
        Left = 116
        Top = 4
        Width = 400
        Height = 16
        DataSet = QVoucher
        DataField = 'NOME_CLIENTE'
      end
      object ppRotuloVoucher2: TQRLabel
        Left = 0
        Top = 22
        Width = 110
        Height = 16
        Caption = 'CNPJ/CPF:'
        Font.Style = [fsBold]
      end
      object ppVoucher2: TQRDBText
        Left = 116
        Top = 22
        Width = 400
        Height = 16
        DataSet = QVoucher
        DataField = 'CNPJ_CLIENTE'
      end
      object ppRotuloVoucher3: TQRLabel
        Left = 0
        Top = 40
        Width = 110
        Height = 16
        Caption = 'Nota Fiscal:'
        Font.Style = [fsBold]
      end
      object ppVoucher3: TQRDBText
        Left = 116
        Top = 40
        Width = 400
        Height = 16
        DataSet = QVoucher
        DataField = 'NUMERO_DOCUMENTO'
      end
      object ppRotuloVoucher4: TQRLabel
        Left = 0
        Top = 58
        Width = 110
        Height = 16
        Caption = 'Ocorrência:'
        Font.Style = [fsBold]
      end
      object ppVoucher4: TQRDBText
        Left = 116
        Top = 58
        Width = 400
        Height = 16
        DataSet = QVoucher
        DataField = 'ID_BOLETIM_OCORRENCIA_DEV'
      end
      object ppRotuloVoucher5: TQRLabel
        Left = 0
        Top = 76
        Width = 110
        Height = 16
        Caption = 'Data:'
        Font.Style = [fsBold]
      end
      object ppVoucher5: TQRDBText
        Left = 116
        Top = 76
        Width = 400
        Height = 16
        DataSet = QVoucher
        DataField = 'DATA_OCORRENCIA'
      end
      object ppRotuloVoucher6: TQRLabel
        Left = 0
        Top = 94
        Width = 110
        Height = 16
        Caption = 'Motivo:'
        Font.Style = [fsBold]
      end
      object ppVoucher6: TQRDBText
        Left = 116
        Top = 94
        Width = 400
        Height = 16
        DataSet = QVoucher
        DataField = 'MOTIVO'
      end
      object ppRotuloVoucher7: TQRLabel
        Left = 0
        Top = 112
        Width = 110
        Height = 16
        Caption = 'Valor do Vale:'
        Font.Style = [fsBold]
      end
      object ppVoucher7: TQRDBText
        Left = 116
        Top = 112
        Width = 400
        Height = 16
        DataSet = QVoucher
        DataField = 'VALOR'
        Mask = '#,##0.00'
      end
      object ppLinhaVoucher: TQRShape
        Left = 300
        Top = 136
        Width = 300
        Height = 2
        Shape = qrsHorLine
      end
    end
    object ppFooterBand7: TQRBand
      BandType = rbPageFooter
      Height = 20
      object ppAssinaturaVoucher: TQRLabel
        Left = 300
        Top = 2
        Width = 300
        Height = 16
        Caption = 'Assinatura do Cliente'
        Alignment = taCenter
      end
    end
  end
  object ppRelatorio: TQuickRep
    DataSet = Q_Relatorio
    ReportTitle = 'Relação de Canhotos Pendentes'
    Page.LeftMargin = 10
    Page.RightMargin = 10
    Page.TopMargin = 10
    Page.BottomMargin = 10
    object ppHeaderBand3: TQRBand
      BandType = rbPageHeader
      Height = 86
      object ppImage3: TQRImage
        Left = 0
        Top = 0
        Width = 120
        Height = 56
      end
      object ppLabelRelatorio: TQRLabel
        Left = 240
        Top = 4
        Width = 400
        Height = 16
        Caption = 'Relação de Canhotos Pendentes'
        Font.Size = 14
        Font.Style = [fsBold]
      end
      object ppRelatorioEmpresa: TQRDBText
        Left = 240
        Top = 34
        Width = 360
        Height = 16
        DataSet = Q_Relatorio
        DataField = 'NOME_EMPRESA'
      end
      object ppColunaRelatorio1: TQRLabel
        Left = 0
        Top = 66
        Width = 290
        Height = 16
        Caption = 'Cliente'
        Font.Style = [fsBold]
      end
      object ppColunaRelatorio2: TQRLabel
        Left = 296
        Top = 66
        Width = 80
        Height = 16
        Caption = 'Nota'
        Font.Style = [fsBold]
        Alignment = taRightJustify
      end
      object ppColunaRelatorio3: TQRLabel
        Left = 382
        Top = 66
        Width = 40
        Height = 16
        Caption = 'Série'
        Font.Style = [fsBold]
      end
      object ppColunaRelatorio4: TQRLabel
        Left = 428
        Top = 66
        Width = 100
        Height = 16
        Caption = 'Emissão'
        Font.Style = [fsBold]
      end
      object ppColunaRelatorio5: TQRLabel
        Left = 534
        Top = 66
        Width = 100
        Height = 16
        Caption = 'Valor'
        Font.Style = [fsBold]
        Alignment = taRightJustify
      end
    end
    object ppDetailBand3: TQRBand
      BandType = rbDetail
      Height = 18
      object ppRelatorio1: TQRDBText
        Left = 0
        Top = 1
        Width = 290
        Height = 16
        DataSet = Q_Relatorio
        DataField = 'NOME_CLIENTE'
      end
      object ppRelatorio2: TQRDBText
        Left = 296
        Top = 1
        Width = 80
        Height = 16
        DataSet = Q_Relatorio
        DataField = 'NOTA_SAIDA'
        Alignment = taRightJustify
      end
      object ppRelatorio3: TQRDBText
        Left = 382
        Top = 1
        Width = 40
        Height = 16
        DataSet = Q_Relatorio
        DataField = 'SERIE'
      end
      object ppRelatorio4: TQRDBText
        Left = 428
        Top = 1
        Width = 100
        Height = 16
        DataSet = Q_Relatorio
        DataField = 'DATA_EMISSAO'
      end
      object ppRelatorio5: TQRDBText
        Left = 534
        Top = 1
        Width = 100
        Height = 16
        DataSet = Q_Relatorio
        DataField = 'VALOR_NOTA'
        Alignment = taRightJustify
        Mask = '#,##0.00'
      end
    end
    object ppFooterBand3: TQRBand
      BandType = rbPageFooter
      Height = 20
      object ppPaginaRelatorio: TQRSysData
        Left = 600
        Top = 2
        Width = 118
        Height = 16
        Alignment = taRightJustify
        Data = qrsPageNumber
      end
    end
  end
  object ValePallet: TQuickRep
    DataSet = Q_ValePallet
    ReportTitle = 'Vale Pallet'
    Page.LeftMargin = 10
    Page.RightMargin = 10
    Page.TopMargin = 10
    Page.BottomMargin = 10
    object ppHeaderBand9: TQRBand
      BandType = rbPageHeader
      Height = 64
      object ppImage9: TQRImage
        Left = 0
        Top = 0
        Width = 120
        Height = 56
      end
      object ppLabelValePallet: TQRLabel
        Left = 240
        Top = 4
        Width = 360
        Height = 16
        Caption = 'Vale Pallet'
        Font.Size = 14
        Font.Style = [fsBold]
      end
      object ppValePalletEmpresa: TQRDBText
        Left = 240
        Top = 34
        Width = 360
        Height = 16
        DataSet = Q_ValePallet
        DataField = 'NOME_EMPRESA'
      end
    end
    object ppGroupHeaderBand9: TQRGroup
      Expression = 'VIA'
      ForceNewPage = True
      Height = 0
    end
    object ppDetailBand9: TQRBand
      BandType = rbDetail
      Height = 170
      object ppValePalletVia: TQRDBText
        Left = 0
        Top = 4
        Width = 300
        Height = 16
        DataSet = Q_ValePallet
        DataField = 'DESCRICAO_VIA'
      end
      object ppRotuloValePallet1: TQRLabel
        Left = 0
        Top = 26
        Width = 110
        Height = 16
        Caption = 'Cliente:'
        Font.Style = [fsBold]
      end
      object ppValePallet1: TQRDBText
        Left = 116
        Top = 26
        Width = 400
        Height = 16
        DataSet = Q_ValePallet
        DataField = 'NOME_CLIENTE'
      end
      object ppRotuloValePallet2: TQRLabel
        Left = 0
        Top = 44
        Width = 110
        Height = 16
        Caption = 'CNPJ/CPF:'
        Font.Style = [fsBold]
      end
      object ppValePallet2: TQRDBText
        Left = 116
        Top = 44
        Width = 400
        Height = 16
        DataSet = Q_ValePallet
        DataField = 'CNPJ_CLIENTE'
      end
      object ppRotuloValePallet3: TQRLabel
        Left = 0
        Top = 62
        Width = 110
        Height = 16
        Caption = 'Cidade:'
        Font.Style = [fsBold]
      end
      object ppValePallet3: TQRDBText
        Left = 116
        Top = 62
        Width = 400
        Height = 16
        DataSet = Q_ValePallet
        DataField = 'CIDADE_CLIENTE'
      end
      object ppRotuloValePallet4: TQRLabel
        Left = 0
        Top = 80
        Width = 110
        Height = 16
        Caption = 'Nota Fiscal:'
        Font.Style = [fsBold]
      end
      object ppValePallet4: TQRDBText
        Left = 116
        Top = 80
        Width = 400
        Height = 16
        DataSet = Q_ValePallet
        DataField = 'NUMERO_DOCUMENTO'
      end
      object ppRotuloValePallet5: TQRLabel
        Left = 0
        Top = 98
        Width = 110
        Height = 16
        Caption = 'Série:'
        Font.Style = [fsBold]
      end
      object ppValePallet5: TQRDBText
        Left = 116
        Top = 98
        Width = 400
        Height = 16
        DataSet = Q_ValePallet
        DataField = 'SERIE'
      end
      object ppRotuloValePallet6: TQRLabel
        Left = 0
        Top = 116
        Width = 110
        Height = 16
        Caption = 'Emissão:'
        Font.Style = [fsBold]
      end
      object ppValePallet6: TQRDBText
        Left = 116
        Top = 116
        Width = 400
        Height = 16
        DataSet = Q_ValePallet
        DataField = 'DATA_EMISSAO'
      end
      object ppRotuloValePallet7: TQRLabel
        Left = 0
        Top = 134
        Width = 110
        Height = 16
        Caption = 'Pallets:'
        Font.Style = [fsBold]
      end
      object ppValePallet7: TQRDBText
        Left = 116
        Top = 134
        Width = 400
        Height = 16
        DataSet = Q_ValePallet
        DataField = 'QUANTIDADE_PALLET'
        Mask = '#,##0'
      end
      object ppLinhaValePallet: TQRShape
        Left = 300
        Top = 156
        Width = 300
        Height = 2
        Shape = qrsHorLine
      end
    end
    object ppFooterBand9: TQRBand
      BandType = rbPageFooter
      Height = 20
      object ppAssinaturaValePallet: TQRLabel
        Left = 300
        Top = 2
        Width = 300
        Height = 16
        Caption = 'Recebido por'
        Alignment = taCenter
      end
    end
  end
end
