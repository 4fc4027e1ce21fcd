object F_Relatorio_Solicitacao_Cheque: TF_Relatorio_Solicitacao_Cheque
  Caption = 'Solicitação de Cheque'
  object Q_Relatorio: TQuery
    DatabaseName = 'Data_Base'
  end
  object QuickRep1: TQuickRep
    DataSet = Q_Relatorio
    ReportTitle = 'Solicitação de Cheque'
    Page.LeftMargin = 10
    Page.RightMargin = 10
    Page.TopMargin = 10
    Page.BottomMargin = 10
    object QRBand1: TQRBand
      BandType = rbTitle
      Height = 40
      object QRLabel1: TQRLabel
        Left = 0
        Top = 8
        Width = 400
        Height = 24
        Caption = 'Solicitação de Cheque'
        Font.Size = 14
        Font.Style = [fsBold]
      end
    end
    object QRBand2: TQRBand
      BandType = rbColumnHeader
      Height = 20
      object QRLabel2: TQRLabel
        Left = 0
        Top = 2
        Width = 50
        Height = 16
        Caption = 'Chave'
      end
      object QRLabel3: TQRLabel
        Left = 56
        Top = 2
        Width = 110
        Height = 16
        Caption = 'Número'
      end
      object QRLabel4: TQRLabel
        Left = 172
        Top = 2
        Width = 70
        Height = 16
        Caption = 'Fornecedor'
      end
      object QRLabel5: TQRLabel
        Left = 248
        Top = 2
        Width = 80
        Height = 16
        Caption = 'Vencimento'
      end
      object QRLabel6: TQRLabel
        Left = 334
        Top = 2
        Width = 100
        Height = 16
        Alignment = taRightJustify
        Caption = 'Valor'
      end
      object QRLabel7: TQRLabel
        Left = 440
        Top = 2
        Width = 100
        Height = 16
        Alignment = taRightJustify
        Caption = 'Mora'
      end
      object QRLabel8: TQRLabel
        Left = 546
        Top = 2
        Width = 100
        Height = 16
        Alignment = taRightJustify
        Caption = 'Desconto'
      end
    end
    object QRBand3: TQRBand
      BandType = rbDetail
      Height = 18
      object QRDBText1: TQRDBText
        Left = 0
        Top = 1
        Width = 50
        Height = 16
        DataSet = Q_Relatorio
        DataField = 'SEQUENCIAL_TITULO_PAGAR'
      end
      object QRDBText2: TQRDBText
        Left = 56
        Top = 1
        Width = 110
        Height = 16
        DataSet = Q_Relatorio
        DataField = 'NUMERO_TITULO'
      end
      object QRDBText3: TQRDBText
        Left = 172
        Top = 1
        Width = 70
        Height = 16
        DataSet = Q_Relatorio
        DataField = 'CODIGO_FORNECEDOR'
      end
      object QRDBText4: TQRDBText
        Left = 248
        Top = 1
        Width = 80
        Height = 16
        DataSet = Q_Relatorio
        DataField = 'DATA_VENCIMENTO'
      end
      object QRDBText5: TQRDBText
        Left = 334
        Top = 1
        Width = 100
        Height = 16
        Alignment = taRightJustify
        DataSet = Q_Relatorio
        DataField = 'VALOR'
        Mask = '#,0.00;-#,0.00'
      end
      object QRDBText6: TQRDBText
        Left = 440
        Top = 1
        Width = 100
        Height = 16
        Alignment = taRightJustify
        DataSet = Q_Relatorio
        DataField = 'VALOR_MORA'
        Mask = '#,0.00;-#,0.00'
      end
      object QRDBText7: TQRDBText
        Left = 546
        Top = 1
        Width = 100
        Height = 16
        Alignment = taRightJustify
        DataSet = Q_Relatorio
        DataField = 'VALOR_DESCONTO'
        Mask = '#,0.00;-#,0.00'
      end
    end
  end
end
