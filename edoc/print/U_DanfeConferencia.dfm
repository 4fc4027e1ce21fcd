object F_DanfeConferencia: TF_DanfeConferencia
  Caption = 'Documento para Conferência'
  object Q_DanfeConferencia: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_DanfeConferenciaItem: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_DanfeConferenciaFatura: TQuery
    DatabaseName = 'Data_Base'
  end
  object Relatorio: TQuickRep
    DataSet = Q_DanfeConferencia
    ReportTitle = 'Documento para Conferência'
    Page.LeftMargin = 10
    Page.RightMargin = 10
    Page.TopMargin = 10
    Page.BottomMargin = 10
    object ppHeaderBand1: TQRBand
      BandType = rbPageHeader
      Height = 64
      object ppImage1: TQRImage
        Left = 0
        Top = 0
        Width = 120
        Height = 56
      end
      object ppTitulo1: TQRLabel
        Left = 240
        Top = 4
        Width = 120
        Height = 24
        Caption = 'Documento'
        Alignment = taRightJustify
        Font.Size = 14
        Font.Style = [fsBold]
      end
      object ppTitulo2: TQRLabel
        Left = 366
        Top = 4
        Width = 60
        Height = 24
        Caption = 'para'
        Alignment = taCenter
        Font.Size = 14
        Font.Style = [fsBold]
      end
      object ppTitulo3: TQRLabel
        Left = 432
        Top = 4
        Width = 160
        Height = 24
        Caption = 'Conferência'
        Font.Size = 14
        Font.Style = [fsBold]
      end
      object ppEmpresa: TQRDBText
        Left = 240
        Top = 34
        Width = 360
        Height = 16
        DataSet = Q_DanfeConferencia
        DataField = 'NOME_EMPRESA'
      end
      object ppCnpjEmpresa: TQRDBText
        Left = 600
        Top = 34
        Width = 118
        Height = 16
        DataSet = Q_DanfeConferencia
        DataField = 'CNPJ_EMPRESA'
      end
    end
    object ppGroupHeaderBand2: TQRGroup
      Expression = 'ID_NOTA_FISCAL'
      ForceNewPage = True
      Height = 92
      object ppRotulo1: TQRLabel
        Left = 0
        Top = 2
        Width = 88
        Height = 16
        Caption = 'Nota:'
        Font.Style = [fsBold]
      end
      object ppNota1: TQRDBText
        Left = 90
        Top = 2
        Width = 120
        Height = 16
        DataSet = Q_DanfeConferencia
        DataField = 'NUMERO_DOCUMENTO'
      end
      object ppRotulo2: TQRLabel
        Left = 200
        Top = 2
        Width = 88
        Height = 16
        Caption = 'Série:'
        Font.Style = [fsBold]
      end
      object ppNota2: TQRDBText
        Left = 290
        Top = 2
        Width = 160
        Height = 16
        DataSet = Q_DanfeConferencia
        DataField = 'SERIE'
      end
      object ppRotulo3: TQRLabel
        Left = 330
        Top = 2
        Width = 88
        Height = 16
        Caption = 'Modelo:'
        Font.Style = [fsBold]
      end
      object ppNota3: TQRDBText
        Left = 420
        Top = 2
        Width = 160
        Height = 16
        DataSet = Q_DanfeConferencia
        DataField = 'MODELO'
      end
      object ppRotulo4: TQRLabel
        Left = 460
        Top = 2
        Width = 88
        Height = 16
        Caption = 'Emissão:'
        Font.Style = [fsBold]
      end
      object ppNota4: TQRDBText
        Left = 550
        Top = 2
        Width = 160
        Height = 16
        DataSet = Q_DanfeConferencia
        DataField = 'DATA_EMISSAO'
      end
      object ppRotulo5: TQRLabel
        Left = 0
        Top = 22
        Width = 88
        Height = 16
        Caption = 'Destinatário:'
        Font.Style = [fsBold]
      end
      object ppNota5: TQRDBText
        Left = 90
        Top = 22
        Width = 300
        Height = 16
        DataSet = Q_DanfeConferencia
        DataField = 'NOME_DEST'
      end
      object ppRotulo6: TQRLabel
        Left = 460
        Top = 22
        Width = 88
        Height = 16
        Caption = 'CNPJ/CPF:'
        Font.Style = [fsBold]
      end
      object ppNota6: TQRDBText
        Left = 550
        Top = 22
        Width = 160
        Height = 16
        DataSet = Q_DanfeConferencia
        DataField = 'CNPJ_DEST'
      end
      object ppRotulo7: TQRLabel
        Left = 0
        Top = 42
        Width = 96
        Height = 16
        Caption = 'Chave de Acesso:'
        Font.Style = [fsBold]
      end
      object ppNota7: TQRDBText
        Left = 100
        Top = 42
        Width = 300
        Height = 16
        DataSet = Q_DanfeConferencia
        DataField = 'CHAVE_ACESSO'
      end
      object ppRotulo8: TQRLabel
        Left = 460
        Top = 42
        Width = 88
        Height = 16
        Caption = 'Situação:'
        Font.Style = [fsBold]
      end
      object ppNota8: TQRDBText
        Left = 550
        Top = 42
        Width = 160
        Height = 16
        DataSet = Q_DanfeConferencia
        DataField = 'DESCRICAO_SITUACAO'
      end
      object ppRotuloTotal1: TQRLabel
        Left = 0
        Top = 64
        Width = 80
        Height = 16
        Caption = 'Produtos:'
        Font.Style = [fsBold]
      end
      object ppTotal1: TQRDBText
        Left = 82
        Top = 64
        Width = 90
        Height = 16
        DataSet = Q_DanfeConferencia
        DataField = 'VALOR_PRODUTOS'
        Alignment = taRightJustify
        Mask = '#,##0.00'
      end
      object ppRotuloTotal2: TQRLabel
        Left = 180
        Top = 64
        Width = 80
        Height = 16
        Caption = 'ICMS:'
        Font.Style = [fsBold]
      end
      object ppTotal2: TQRDBText
        Left = 262
        Top = 64
        Width = 90
        Height = 16
        DataSet = Q_DanfeConferencia
        DataField = 'VALOR_ICMS'
        Alignment = taRightJustify
        Mask = '#,##0.00'
      end
      object ppRotuloTotal3: TQRLabel
        Left = 360
        Top = 64
        Width = 80
        Height = 16
        Caption = 'ICMS ST:'
        Font.Style = [fsBold]
      end
      object ppTotal3: TQRDBText
        Left = 442
        Top = 64
        Width = 90
        Height = 16
        DataSet = Q_DanfeConferencia
        DataField = 'VALOR_ST'
        Alignment = taRightJustify
        Mask = '#,##0.00'
      end
      object ppRotuloTotal4: TQRLabel
        Left = 540
        Top = 64
        Width = 80
        Height = 16
        Caption = 'Total da Nota:'
        Font.Style = [fsBold]
      end
      object ppTotal4: TQRDBText
        Left = 622
        Top = 64
        Width = 90
        Height = 16
        DataSet = Q_DanfeConferencia
        DataField = 'VALOR_NOTA'
        Alignment = taRightJustify
        Mask = '#,##0.00'
      end
    end
    object ppDetailBand2: TQRBand
      BandType = rbDetail
      Height = 20
      object ppColuna1: TQRLabel
        Left = 0
        Top = 2
        Width = 40
        Height = 16
        Caption = 'Seq.'
        Font.Style = [fsBold]
        Alignment = taRightJustify
      end
      object ppColuna2: TQRLabel
        Left = 46
        Top = 2
        Width = 100
        Height = 16
        Caption = 'Código'
        Font.Style = [fsBold]
      end
      object ppColuna3: TQRLabel
        Left = 152
        Top = 2
        Width = 280
        Height = 16
        Caption = 'Descrição'
        Font.Style = [fsBold]
      end
      object ppColuna4: TQRLabel
        Left = 438
        Top = 2
        Width = 40
        Height = 16
        Caption = 'Un.'
        Font.Style = [fsBold]
      end
      object ppColuna5: TQRLabel
        Left = 484
        Top = 2
        Width = 70
        Height = 16
        Caption = 'Quantidade'
        Font.Style = [fsBold]
        Alignment = taRightJustify
      end
      object ppColuna6: TQRLabel
        Left = 560
        Top = 2
        Width = 70
        Height = 16
        Caption = 'Unitário'
        Font.Style = [fsBold]
        Alignment = taRightJustify
      end
      object ppColuna7: TQRLabel
        Left = 636
        Top = 2
        Width = 82
        Height = 16
        Caption = 'Total'
        Font.Style = [fsBold]
        Alignment = taRightJustify
      end
    end
    object ppSubItens: TQRSubDetail
      Height = 0
      object ppItens: TQuickRep
        DataSet = Q_DanfeConferenciaItem
        object ppDetalheItem: TQRBand
          BandType = rbDetail
          Height = 18
          object ppItem1: TQRDBText
            Left = 0
            Top = 1
            Width = 40
            Height = 16
            DataSet = Q_DanfeConferenciaItem
            DataField = 'SEQUENCIA'
            Alignment = taRightJustify
          end
          object ppItem2: TQRDBText
            Left = 46
            Top = 1
            Width = 100
            Height = 16
            DataSet = Q_DanfeConferenciaItem
            DataField = 'CODIGO_PRODUTO'
          end
          object ppItem3: TQRDBText
            Left = 152
            Top = 1
            Width = 280
            Height = 16
            DataSet = Q_DanfeConferenciaItem
            DataField = 'DESCRICAO'
          end
          object ppItem4: TQRDBText
            Left = 438
            Top = 1
            Width = 40
            Height = 16
            DataSet = Q_DanfeConferenciaItem
            DataField = 'UNIDADE'
          end
          object ppItem5: TQRDBText
            Left = 484
            Top = 1
            Width = 70
            Height = 16
            DataSet = Q_DanfeConferenciaItem
            DataField = 'QUANTIDADE'
            Alignment = taRightJustify
            Mask = '#,##0.000'
          end
          object ppItem6: TQRDBText
            Left = 560
            Top = 1
            Width = 70
            Height = 16
            DataSet = Q_DanfeConferenciaItem
            DataField = 'VALOR_UNITARIO'
            Alignment = taRightJustify
            Mask = '#,##0.00'
          end
          object ppItem7: TQRDBText
            Left = 636
            Top = 1
            Width = 82
            Height = 16
            DataSet = Q_DanfeConferenciaItem
            DataField = 'VALOR_TOTAL'
            Alignment = taRightJustify
            Mask = '#,##0.00'
          end
        end
      end
    end
    object ppSubFatura: TQRSubDetail
      Height = 0
      object ppFatura: TQuickRep
        DataSet = Q_DanfeConferenciaFatura
        object ppCabecalhoFatura: TQRBand
          BandType = rbTitle
          Height = 22
          object ppColunaFatura1: TQRLabel
            Left = 0
            Top = 4
            Width = 80
            Height = 16
            Caption = 'Duplicata'
            Font.Style = [fsBold]
          end
          object ppColunaFatura2: TQRLabel
            Left = 86
            Top = 4
            Width = 90
            Height = 16
            Caption = 'Vencimento'
            Font.Style = [fsBold]
          end
          object ppColunaFatura3: TQRLabel
            Left = 182
            Top = 4
            Width = 90
            Height = 16
            Caption = 'Valor'
            Font.Style = [fsBold]
            Alignment = taRightJustify
          end
        end
        object ppDetalheFatura: TQRBand
          BandType = rbDetail
          Height = 18
          object ppFatura1: TQRDBText
            Left = 0
            Top = 1
            Width = 80
            Height = 16
            DataSet = Q_DanfeConferenciaFatura
            DataField = 'NDUP'
          end
          object ppFatura2: TQRDBText
            Left = 86
            Top = 1
            Width = 90
            Height = 16
            DataSet = Q_DanfeConferenciaFatura
            DataField = 'DATA_VENCIMENTO'
          end
          object ppFatura3: TQRDBText
            Left = 182
            Top = 1
            Width = 90
            Height = 16
            DataSet = Q_DanfeConferenciaFatura
            DataField = 'VDUP'
            Alignment = taRightJustify
            Mask = '#,##0.00'
          end
        end
      end
    end
    object ppFooterBand1: TQRBand
      BandType = rbPageFooter
      Height = 20
      object ppPagina: TQRSysData
        Left = 600
        Top = 2
        Width = 118
        Height = 16
        Alignment = taRightJustify
        Data = qrsPageNumber
      end
    end
  end
end
