inherited ppRelatorio: TTitlePayablesListing
  ReportTitle = 'Listagem de Títulos a Pagar'
  Page.LeftMargin = 6.35
  Page.RightMargin = 6.35
  Page.TopMargin = 6.35
  Page.BottomMargin = 6.35
  inherited QRBand2: TQRBand
    Height = 84
    inherited QRLabel1: TQRLabel
      Left = 200
      Width = 545.7
      Caption = 'Listagem de Títulos a Pagar'
    end
    object ppAbertos: TQRCheckBox
      Left = 200
      Top = 48
      Width = 64
      Height = 17
      Caption = 'Abertos'
    end
    object ppLiquidados: TQRCheckBox
      Left = 268
      Top = 48
      Width = 72
      Height = 17
      Caption = 'Liquidados'
    end
    object ppVencidos: TQRCheckBox
      Left = 344
      Top = 48
      Width = 68
      Height = 17
      Caption = 'Vencidos'
    end
    object ppPagFor: TQRCheckBox
      Left = 416
      Top = 48
      Width = 60
      Height = 17
      Caption = 'PagFor'
    end
    object ppEmpresa: TQRLabel
      Left = 484
      Top = 48
      Width = 48
      Height = 17
      Caption = 'Empresa:'
      Font.Style = [fsBold]
    end
    object ppNomeEmpresa: TQRLabel
      Left = 534
      Top = 48
      Width = 211.7
      Height = 17
    end
    inherited QRShape1: TQRShape
      Top = 70
      Width = 745.7
    end
  end
  object ppColumnHeaderBand: TQRBand
    BandType = rbColumnHeader
    Height = 18
    object ppTitulo1: TQRLabel
      Left = 0
      Top = 1
      Width = 28
      Height = 15
      Caption = 'Emp.'
      Font.Size = 7
      Font.Style = [fsBold]
    end
    object ppTitulo2: TQRLabel
      Left = 30
      Top = 1
      Width = 42
      Height = 15
      Caption = 'Chave'
      Font.Size = 7
      Font.Style = [fsBold]
    end
    object ppTitulo3: TQRLabel
      Left = 74
      Top = 1
      Width = 28
      Height = 15
      Caption = 'Esp.'
      Font.Size = 7
      Font.Style = [fsBold]
    end
    object ppTitulo4: TQRLabel
      Left = 104
      Top = 1
      Width = 70
      Height = 15
      Caption = 'Número'
      Font.Size = 7
      Font.Style = [fsBold]
    end
    object ppTitulo5: TQRLabel
      Left = 176
      Top = 1
      Width = 170
      Height = 15
      Caption = 'Favorecido'
      Font.Size = 7
      Font.Style = [fsBold]
    end
    object ppTitulo6: TQRLabel
      Left = 348
      Top = 1
      Width = 56
      Height = 15
      Caption = 'Emissão'
      Font.Size = 7
      Font.Style = [fsBold]
    end
    object ppTitulo7: TQRLabel
      Left = 406
      Top = 1
      Width = 56
      Height = 15
      Caption = 'Vencimento'
      Font.Size = 7
      Font.Style = [fsBold]
    end
    object ppTitulo8: TQRLabel
      Left = 464
      Top = 1
      Width = 68
      Height = 15
      Alignment = taRightJustify
      Caption = 'Vr. Original'
      Font.Size = 7
      Font.Style = [fsBold]
    end
    object ppTitulo9: TQRLabel
      Left = 534
      Top = 1
      Width = 68
      Height = 15
      Alignment = taRightJustify
      Caption = 'Vr. Aberto'
      Font.Size = 7
      Font.Style = [fsBold]
    end
    object ppTitulo10: TQRLabel
      Left = 604
      Top = 1
      Width = 72
      Height = 15
      Alignment = taRightJustify
      Caption = 'Vr. Atualizado'
      Font.Size = 7
      Font.Style = [fsBold]
    end
    object ppTitulo11: TQRLabel
      Left = 678
      Top = 1
      Width = 66
      Height = 15
      Alignment = taRightJustify
      Caption = 'Vr.Pago'
      Font.Size = 7
      Font.Style = [fsBold]
    end
  end
  object ppDetailBand: TQRBand
    BandType = rbDetail
    Height = 14
    object ppCODIGO_EMPRESA: TQRDBText
      Left = 0
      Top = 0
      Width = 28
      Height = 13
      Font.Size = 7
      DataField = 'CODIGO_EMPRESA'
    end
    object ppSEQUENCIAL_TITULO_PAGAR: TQRDBText
      Left = 30
      Top = 0
      Width = 42
      Height = 13
      Font.Size = 7
      DataField = 'SEQUENCIAL_TITULO_PAGAR'
    end
    object ppCODIGO_ESPECIE: TQRDBText
      Left = 74
      Top = 0
      Width = 28
      Height = 13
      Font.Size = 7
      DataField = 'CODIGO_ESPECIE'
    end
    object ppNUMERO_TITULO: TQRDBText
      Left = 104
      Top = 0
      Width = 70
      Height = 13
      Font.Size = 7
      DataField = 'NUMERO_TITULO'
    end
    object ppRAZAO_SOCIAL_FORNECEDOR: TQRDBText
      Left = 176
      Top = 0
      Width = 170
      Height = 13
      Font.Size = 7
      DataField = 'RAZAO_SOCIAL_FORNECEDOR'
    end
    object ppDATA_EMISSAO: TQRDBText
      Left = 348
      Top = 0
      Width = 56
      Height = 13
      Font.Size = 7
      DataField = 'DATA_EMISSAO'
    end
    object ppDATA_VENCIMENTO: TQRDBText
      Left = 406
      Top = 0
      Width = 56
      Height = 13
      Font.Size = 7
      DataField = 'DATA_VENCIMENTO'
    end
    object ppVALOR: TQRDBText
      Left = 464
      Top = 0
      Width = 68
      Height = 13
      Alignment = taRightJustify
      Font.Size = 7
      DataField = 'VALOR'
      Mask = '##,##0.00'
    end
    object ppVALOR_ABERTO: TQRDBText
      Left = 534
      Top = 0
      Width = 68
      Height = 13
      Alignment = taRightJustify
      Font.Size = 7
      DataField = 'VALOR_ABERTO'
      Mask = '##,##0.00'
    end
    object ppVALOR_ATUALIZADO: TQRDBText
      Left = 604
      Top = 0
      Width = 72
      Height = 13
      Alignment = taRightJustify
      Font.Size = 7
      DataField = 'VALOR_ATUALIZADO'
      Mask = '##,##0.00'
    end
    object ppVALOR_PAGO: TQRDBText
      Left = 678
      Top = 0
      Width = 66
      Height = 13
      Alignment = taRightJustify
      Font.Size = 7
      DataField = 'VALOR_PAGO'
      Mask = '##,##0.00'
    end
  end
  object ppSummaryBand: TQRBand
    BandType = rbSummary
    Height = 24
    object ppLinhaTotal: TQRShape
      Left = 464
      Top = 0
      Width = 280
      Height = 4
      Shape = qrsHorLine
    end
    object ppTotal: TQRLabel
      Left = 406
      Top = 6
      Width = 56
      Height = 15
      Caption = 'Total'
      Font.Size = 7
      Font.Style = [fsBold]
    end
    object ppTotalValor: TQRLabel
      Left = 464
      Top = 6
      Width = 68
      Height = 15
      Alignment = taRightJustify
      Font.Size = 7
      Font.Style = [fsBold]
    end
    object ppTotalAberto: TQRLabel
      Left = 534
      Top = 6
      Width = 68
      Height = 15
      Alignment = taRightJustify
      Font.Size = 7
      Font.Style = [fsBold]
    end
    object ppTotalAtualizado: TQRLabel
      Left = 604
      Top = 6
      Width = 72
      Height = 15
      Alignment = taRightJustify
      Font.Size = 7
      Font.Style = [fsBold]
    end
    object ppTotalPago: TQRLabel
      Left = 678
      Top = 6
      Width = 66
      Height = 15
      Alignment = taRightJustify
      Font.Size = 7
      Font.Style = [fsBold]
    end
  end
  inherited QRBand4: TQRBand
    Height = 44
    inherited QRShape2: TQRShape
      Width = 745.7
    end
    inherited QRSysData1: TQRSysData
      Enabled = False
    end
    object ppEmissao: TQRLabel
      Left = 382
      Top = 8
      Width = 120
      Height = 17
    end
    inherited QRLabel6: TQRLabel
      Left = 628
    end
    inherited QRSysData2: TQRSysData
      Left = 676
    end
    object ppUsuario: TQRLabel
      Left = 0
      Top = 24
      Width = 300
      Height = 17
    end
  end
end
