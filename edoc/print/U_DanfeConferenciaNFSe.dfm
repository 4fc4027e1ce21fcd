object F_DanfeConferenciaNFSe: TF_DanfeConferenciaNFSe
  Caption = 'NFS-e para Conferência'
  object Q_DanfeConferenciaNFSe: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_DanfeConferenciaItem: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_DanfeConferenciaFatura: TQuery
    DatabaseName = 'Data_Base'
  end
  object RelatorioNFSe: TQuickRep
    DataSet = Q_DanfeConferenciaNFSe
    ReportTitle = 'NFS-e para Conferência'
    Page.LeftMargin = 10
    Page.RightMargin = 10
    Page.TopMargin = 10
    Page.BottomMargin = 10
    object ppHeaderBand19: TQRBand
      BandType = rbPageHeader
      Height = 64
      object ppImage5: TQRImage
        Left = 0
        Top = 0
        Width = 120
        Height = 56
      end
      object ppTituloNFSe: TQRLabel
        Left = 240
        Top = 4
        Width = 400
        Height = 16
        Caption = 'NFS-e para Conferência'
        Font.Size = 14
        Font.Style = [fsBold]
      end
      object ppEmpresaNFSe: TQRDBText
        Left = 240
        Top = 34
        Width = 360
        Height = 16
        DataSet = Q_DanfeConferenciaNFSe
        DataField = 'NOME_EMPRESA'
      end
      object ppCnpjEmpresaNFSe: TQRDBText
        Left = 600
        Top = 34
        Width = 118
        Height = 16
        DataSet = Q_DanfeConferenciaNFSe
        DataField = 'CNPJ_EMPRESA'
      end
    end
    object ppGroupHeaderBand9: TQRGroup
      Expression = 'ID_NOTA_FISCAL'
      ForceNewPage = True
      Height = 70
      object ppRotuloNFSe1: TQRLabel
        Left = 0
        Top = 2
        Width = 88
        Height = 16
        Caption = 'RPS:'
        Font.Style = [fsBold]
      end
      object ppNFSe1: TQRDBText
        Left = 90
        Top = 2
        Width = 110
        Height = 16
        DataSet = Q_DanfeConferenciaNFSe
        DataField = 'NUMERO_DOCUMENTO'
      end
      object ppRotuloNFSe2: TQRLabel
        Left = 220
        Top = 2
        Width = 88
        Height = 16
        Caption = 'Série:'
        Font.Style = [fsBold]
      end
      object ppNFSe2: TQRDBText
        Left = 290
        Top = 2
        Width = 60
        Height = 16
        DataSet = Q_DanfeConferenciaNFSe
        DataField = 'SERIE'
      end
      object ppRotuloNFSe3: TQRLabel
        Left = 380
        Top = 2
        Width = 88
        Height = 16
        Caption = 'Emissão:'
        Font.Style = [fsBold]
      end
      object ppNFSe3: TQRDBText
        Left = 460
        Top = 2
        Width = 120
        Height = 16
        DataSet = Q_DanfeConferenciaNFSe
        DataField = 'DATA_EMISSAO'
      end
      object ppRotuloNFSe4: TQRLabel
        Left = 0
        Top = 22
        Width = 88
        Height = 16
        Caption = 'Tomador:'
        Font.Style = [fsBold]
      end
      object ppNFSe4: TQRDBText
        Left = 90
        Top = 22
        Width = 300
        Height = 16
        DataSet = Q_DanfeConferenciaNFSe
        DataField = 'NOME_DEST'
      end
      object ppRotuloNFSe5: TQRLabel
        Left = 460
        Top = 22
        Width = 88
        Height = 16
        Caption = 'CNPJ/CPF:'
        Font.Style = [fsBold]
      end
      object ppNFSe5: TQRDBText
        Left = 550
        Top = 22
        Width = 160
        Height = 16
        DataSet = Q_DanfeConferenciaNFSe
        DataField = 'CNPJ_DEST'
      end
      object ppRotuloNFSe6: TQRLabel
        Left = 0
        Top = 42
        Width = 88
        Height = 16
        Caption = 'Situação:'
        Font.Style = [fsBold]
      end
      object ppNFSe6: TQRDBText
        Left = 90
        Top = 42
        Width = 200
        Height = 16
        DataSet = Q_DanfeConferenciaNFSe
        DataField = 'DESCRICAO_SITUACAO'
      end
      object ppRotuloNFSe7: TQRLabel
        Left = 460
        Top = 42
        Width = 88
        Height = 16
        Caption = 'Valor:'
        Font.Style = [fsBold]
      end
      object ppNFSe7: TQRDBText
        Left = 550
        Top = 42
        Width = 100
        Height = 16
        DataSet = Q_DanfeConferenciaNFSe
        DataField = 'VALOR_NOTA'
        Mask = '#,##0.00'
      end
    end
    object ppDetailBand19: TQRBand
      BandType = rbDetail
      Height = 20
      object ppColunaNFSe1: TQRLabel
        Left = 0
        Top = 2
        Width = 300
        Height = 16
        Caption = 'Serviço'
        Font.Style = [fsBold]
      end
      object ppColunaNFSe2: TQRLabel
        Left = 306
        Top = 2
        Width = 70
        Height = 16
        Caption = 'Atividade'
        Font.Style = [fsBold]
      end
      object ppColunaNFSe3: TQRLabel
        Left = 382
        Top = 2
        Width = 70
        Height = 16
        Caption = 'Qtde'
        Font.Style = [fsBold]
        Alignment = taRightJustify
      end
      object ppColunaNFSe4: TQRLabel
        Left = 458
        Top = 2
        Width = 80
        Height = 16
        Caption = 'Unitário'
        Font.Style = [fsBold]
        Alignment = taRightJustify
      end
      object ppColunaNFSe5: TQRLabel
        Left = 544
        Top = 2
        Width = 90
        Height = 16
        Caption = 'Total'
        Font.Style = [fsBold]
        Alignment = taRightJustify
      end
      object ppColunaNFSe6: TQRLabel
        Left = 640
        Top = 2
        Width = 78
        Height = 16
        Caption = 'ISS %'
        Font.Style = [fsBold]
        Alignment = taRightJustify
      end
    end
    object ppSubItensNFSe: TQRSubDetail
      Height = 0
      object ppItensNFSe: TQuickRep
        DataSet = Q_DanfeConferenciaItem
        object ppDetalheItemNFSe: TQRBand
          BandType = rbDetail
          Height = 18
          object ppItemNFSe1: TQRDBText
            Left = 0
            Top = 1
            Width = 300
            Height = 16
            DataSet = Q_DanfeConferenciaItem
            DataField = 'DESCRICAO'
          end
          object ppItemNFSe2: TQRDBText
            Left = 306
            Top = 1
            Width = 70
            Height = 16
            DataSet = Q_DanfeConferenciaItem
            DataField = 'CODIGO_ATIVIDADE'
          end
          object ppItemNFSe3: TQRDBText
            Left = 382
            Top = 1
            Width = 70
            Height = 16
            DataSet = Q_DanfeConferenciaItem
            DataField = 'QUANTIDADE'
            Alignment = taRightJustify
            Mask = '#,##0.000'
          end
          object ppItemNFSe4: TQRDBText
            Left = 458
            Top = 1
            Width = 80
            Height = 16
            DataSet = Q_DanfeConferenciaItem
            DataField = 'VALOR_UNITARIO'
            Alignment = taRightJustify
            Mask = '#,##0.00'
          end
          object ppItemNFSe5: TQRDBText
            Left = 544
            Top = 1
            Width = 90
            Height = 16
            DataSet = Q_DanfeConferenciaItem
            DataField = 'VALOR_TOTAL'
            Alignment = taRightJustify
            Mask = '#,##0.00'
          end
          object ppItemNFSe6: TQRDBText
            Left = 640
            Top = 1
            Width = 78
            Height = 16
            DataSet = Q_DanfeConferenciaItem
            DataField = 'ALIQUOTA_ISS'
            Alignment = taRightJustify
            Mask = '#,##0.00'
          end
        end
      end
    end
    object ppSubFaturaNFSe: TQRSubDetail
      Height = 0
      object ppFaturaNFSe: TQuickRep
        DataSet = Q_DanfeConferenciaFatura
        object ppCabecalhoFaturaNFSe: TQRBand
          BandType = rbTitle
          Height = 22
          object ppColunaFaturaNFSe1: TQRLabel
            Left = 0
            Top = 4
            Width = 80
            Height = 16
            Caption = 'Duplicata'
            Font.Style = [fsBold]
          end
          object ppColunaFaturaNFSe2: TQRLabel
            Left = 86
            Top = 4
            Width = 90
            Height = 16
            Caption = 'Vencimento'
            Font.Style = [fsBold]
          end
          object ppColunaFaturaNFSe3: TQRLabel
            Left = 182
            Top = 4
            Width = 90
            Height = 16
            Caption = 'Valor'
            Font.Style = [fsBold]
            Alignment = taRightJustify
          end
        end
        object ppDetalheFaturaNFSe: TQRBand
          BandType = rbDetail
          Height = 18
          object ppFaturaNFSe1: TQRDBText
            Left = 0
            Top = 1
            Width = 80
            Height = 16
            DataSet = Q_DanfeConferenciaFatura
            DataField = 'NDUP'
          end
          object ppFaturaNFSe2: TQRDBText
            Left = 86
            Top = 1
            Width = 90
            Height = 16
            DataSet = Q_DanfeConferenciaFatura
            DataField = 'DATA_VENCIMENTO'
          end
          object ppFaturaNFSe3: TQRDBText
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
    object ppFooterBand19: TQRBand
      BandType = rbPageFooter
      Height = 20
      object ppPaginaNFSe: TQRSysData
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
