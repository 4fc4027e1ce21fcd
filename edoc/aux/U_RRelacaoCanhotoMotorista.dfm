inherited F_RRelacaoCanhotoMotorista: TF_RRelacaoCanhotoMotorista
  Width = 560
  Height = 260
  Caption = 'Relação de Canhotos Motorista'
  object Q_Empresa: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_Empresa: TDataSource
    DataSet = Q_Empresa
  end
  object Q_Relatorio: TQuery
    DatabaseName = 'Data_Base'
  end
  object lblEmpresa: TLabel
    Left = 8
    Top = 64
    Width = 90
    Height = 13
    Caption = 'Empresa'
  end
  object cmbEmpresa: TDBLookupComboBox
    Left = 104
    Top = 60
    Width = 360
    Height = 21
    ListSource = DS_Empresa
    KeyField = 'CODIGO_EMPRESA'
    ListField = 'RAZAO_SOCIAL'
  end
  object lblRomaneio: TLabel
    Left = 8
    Top = 92
    Width = 90
    Height = 13
    Caption = 'Romaneio'
  end
  object edtRomaneio: TNumEdit
    Left = 104
    Top = 88
    Width = 80
    Height = 21
    Decimals = 0
    ShowSeparator = False
  end
  object btnRomaneio: TSpeedButton
    Left = 186
    Top = 88
    Width = 23
    Height = 22
    Flat = True
  end
  object txtRomaneio: TLabel
    Left = 214
    Top = 92
    Width = 250
    Height = 13
    Caption = '<Todos>'
    Font.Color = clNavy
    Font.Style = [fsBold]
  end
  object lblPeriodo: TLabel
    Left = 8
    Top = 120
    Width = 90
    Height = 13
    Caption = 'Período'
  end
  object edtDataInicial: TDateEdit
    Left = 104
    Top = 116
    Width = 100
    Height = 21
  end
  object edtDataFinal: TDateEdit
    Left = 214
    Top = 116
    Width = 100
    Height = 21
  end
  object lblEspecie: TLabel
    Left = 8
    Top = 148
    Width = 90
    Height = 13
    Caption = 'Espécie Cobrança'
  end
  object edtEspecie: TNumEdit
    Left = 104
    Top = 144
    Width = 80
    Height = 21
    Decimals = 0
    ShowSeparator = False
  end
  object btnEspecie: TSpeedButton
    Left = 186
    Top = 144
    Width = 23
    Height = 22
    Flat = True
  end
  object txtExpecie: TLabel
    Left = 214
    Top = 148
    Width = 250
    Height = 13
    Caption = '<Todas>'
    Font.Color = clNavy
    Font.Style = [fsBold]
  end
  object ckbCanhosPendentes: TCheckBox
    Left = 104
    Top = 176
    Width = 420
    Height = 17
    Caption = 'Imprimir somente relação de Notas com entrega de Canhoto Pendente'
    Checked = True
  end
  object ppRelatorio: TQuickRep
    DataSet = Q_Relatorio
    ReportTitle = 'Relação de Canhotos'
    Page.LeftMargin = 10
    Page.RightMargin = 10
    Page.TopMargin = 10
    Page.BottomMargin = 10
    object ppHeaderBand1: TQRBand
      BandType = rbPageHeader
      Height = 96
      object ppLogo: TQRImage
        Left = 0
        Top = 0
        Width = 120
        Height = 56
      end
      object ppTitulo: TQRLabel
        Left = 200
        Top = 4
        Width = 320
        Height = 16
        Caption = 'Relação de Canhotos'
        Font.Size = 14
        Font.Style = [fsBold]
      end
      object ppLabelEmpresa: TQRLabel
        Left = 200
        Top = 32
        Width = 70
        Height = 16
        Caption = 'Empresa:'
        Font.Style = [fsBold]
      end
      object ppEmpresa: TQRLabel
        Left = 272
        Top = 32
        Width = 440
        Height = 16
        Caption = ''
      end
      object ppLabelRomaneio: TQRLabel
        Left = 200
        Top = 48
        Width = 70
        Height = 16
        Caption = 'Romaneio:'
        Font.Style = [fsBold]
      end
      object ppRomaneio: TQRLabel
        Left = 272
        Top = 48
        Width = 160
        Height = 16
        Caption = ''
      end
      object ppLabelPeriodo: TQRLabel
        Left = 440
        Top = 48
        Width = 60
        Height = 16
        Caption = 'Período:'
        Font.Style = [fsBold]
      end
      object ppPeriodo: TQRLabel
        Left = 500
        Top = 48
        Width = 210
        Height = 16
        Caption = ''
      end
      object ppLabelEspecie: TQRLabel
        Left = 200
        Top = 64
        Width = 110
        Height = 16
        Caption = 'Espécie Cobrança:'
        Font.Style = [fsBold]
      end
      object ppEspecie: TQRLabel
        Left = 312
        Top = 64
        Width = 400
        Height = 16
        Caption = ''
      end
      object ppCanhotoPendente: TQRCheckBox
        Left = 200
        Top = 80
        Width = 510
        Height = 16
        Caption = 'Imprimir somente relação de Notas com Entrega de Canhoto Pendente'
      end
    end
    object ppGroupHeaderBand1: TQRGroup
      Expression = 'SEQUENCIAL_ROMANEIO'
      Height = 24
      object ppLabelGrupoRomaneio: TQRLabel
        Left = 0
        Top = 4
        Width = 70
        Height = 16
        Caption = 'Romaneio:'
        Font.Style = [fsBold]
      end
      object ppGrupoRomaneio: TQRDBText
        Left = 72
        Top = 4
        Width = 80
        Height = 16
        DataSet = Q_Relatorio
        DataField = 'SEQUENCIAL_ROMANEIO'
        Font.Style = [fsBold]
      end
      object ppLabelPlaca: TQRLabel
        Left = 170
        Top = 4
        Width = 40
        Height = 16
        Caption = 'Placa'
        Font.Style = [fsBold]
      end
      object ppPlaca: TQRDBText
        Left = 212
        Top = 4
        Width = 90
        Height = 16
        DataSet = Q_Relatorio
        DataField = 'PLACA_VEICULO'
      end
      object ppLabelMotorista: TQRLabel
        Left = 320
        Top = 4
        Width = 70
        Height = 16
        Caption = 'Motorista'
        Font.Style = [fsBold]
      end
      object ppMotorista: TQRDBText
        Left = 392
        Top = 4
        Width = 320
        Height = 16
        DataSet = Q_Relatorio
        DataField = 'NOME_MOTORISTA'
      end
    end
    object ppDetailBand1: TQRBand
      BandType = rbDetail
      Height = 236
      object ppMoldura: TQRShape
        Left = 0
        Top = 2
        Width = 300
        Height = 150
        Shape = qrsRectangle
      end
      object ppColarCanhoto: TQRLabel
        Left = 8
        Top = 70
        Width = 284
        Height = 16
        Caption = 'Colar Canhoto - '
        Alignment = taCenter
      end
      object ppLabelNota1: TQRLabel
        Left = 310
        Top = 4
        Width = 80
        Height = 16
        Caption = 'Nota Saída:'
        Font.Style = [fsBold]
      end
      object ppNota1: TQRDBText
        Left = 392
        Top = 4
        Width = 326
        Height = 16
        DataSet = Q_Relatorio
        DataField = 'NOTA_SAIDA'
      end
      object ppLabelNota2: TQRLabel
        Left = 310
        Top = 20
        Width = 80
        Height = 16
        Caption = 'Emissão:'
        Font.Style = [fsBold]
      end
      object ppNota2: TQRDBText
        Left = 392
        Top = 20
        Width = 326
        Height = 16
        DataSet = Q_Relatorio
        DataField = 'DATA_EMISSAO'
      end
      object ppLabelNota3: TQRLabel
        Left = 310
        Top = 36
        Width = 80
        Height = 16
        Caption = 'Cliente:'
        Font.Style = [fsBold]
      end
      object ppCodigoCliente: TQRDBText
        Left = 392
        Top = 36
        Width = 50
        Height = 16
        DataSet = Q_Relatorio
        DataField = 'CODIGO_CLIENTE'
      end
      object ppNota3: TQRDBText
        Left = 444
        Top = 36
        Width = 274
        Height = 16
        DataSet = Q_Relatorio
        DataField = 'RAZAO_SOCIAL_CLIENTE'
      end
      object ppLabelNota4: TQRLabel
        Left = 310
        Top = 52
        Width = 80
        Height = 16
        Caption = 'CNPJ:'
        Font.Style = [fsBold]
      end
      object ppNota4: TQRDBText
        Left = 392
        Top = 52
        Width = 326
        Height = 16
        DataSet = Q_Relatorio
        DataField = 'CNPJ_CLIENTE'
      end
      object ppLabelNota5: TQRLabel
        Left = 310
        Top = 68
        Width = 80
        Height = 16
        Caption = 'End. Entrega:'
        Font.Style = [fsBold]
      end
      object ppNota5: TQRDBText
        Left = 392
        Top = 68
        Width = 326
        Height = 16
        DataSet = Q_Relatorio
        DataField = 'DESCRICAO_LOCAL_ENTREGA'
      end
      object ppLabelNota6: TQRLabel
        Left = 310
        Top = 84
        Width = 80
        Height = 16
        Caption = 'Valor Total:'
        Font.Style = [fsBold]
      end
      object ppNota6: TQRDBText
        Left = 392
        Top = 84
        Width = 326
        Height = 16
        DataSet = Q_Relatorio
        DataField = 'VALOR_TOTAL'
        Mask = '#,0.00;-#,0.00'
        Alignment = taLeftJustify
      end
      object ppLabelNota7: TQRLabel
        Left = 310
        Top = 100
        Width = 80
        Height = 16
        Caption = 'Agente:'
        Font.Style = [fsBold]
      end
      object ppCodigoRepresentante: TQRDBText
        Left = 392
        Top = 100
        Width = 50
        Height = 16
        DataSet = Q_Relatorio
        DataField = 'CODIGO_REPRESENTANTE'
      end
      object ppNota7: TQRDBText
        Left = 444
        Top = 100
        Width = 274
        Height = 16
        DataSet = Q_Relatorio
        DataField = 'RAZAO_SOCIAL'
      end
      object ppLabelNota8: TQRLabel
        Left = 310
        Top = 116
        Width = 80
        Height = 16
        Caption = 'Cobrança:'
        Font.Style = [fsBold]
      end
      object ppNota8: TQRDBText
        Left = 392
        Top = 116
        Width = 326
        Height = 16
        DataSet = Q_Relatorio
        DataField = 'DESCRICAO_ESPECIE_COBRANCA'
      end
      object ppLabelNota9: TQRLabel
        Left = 310
        Top = 132
        Width = 80
        Height = 16
        Caption = 'Observação:'
        Font.Style = [fsBold]
      end
      object ppNota9: TQRDBText
        Left = 392
        Top = 132
        Width = 326
        Height = 16
        DataSet = Q_Relatorio
        DataField = 'OBSERVACAO'
      end
      object ppCanhotoMoldura: TQRShape
        Left = 0
        Top = 158
        Width = 718
        Height = 72
        Shape = qrsRectangle
      end
      object ppCanhotoEmitente: TQRDBText
        Left = 6
        Top = 162
        Width = 460
        Height = 16
        DataSet = Q_Relatorio
        DataField = 'RAZAO_SOCIAL_EMPRESA'
        Font.Style = [fsBold]
      end
      object ppCanhotoData: TQRLabel
        Left = 6
        Top = 184
        Width = 150
        Height = 16
        Caption = 'DATA DE RECEBIMENTO'
        Font.Size = 6
      end
      object ppCanhotoAssinatura: TQRLabel
        Left = 160
        Top = 184
        Width = 300
        Height = 16
        Caption = 'IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR'
        Font.Size = 6
      end
      object ppCanhotoNFe: TQRLabel
        Left = 480
        Top = 162
        Width = 60
        Height = 16
        Caption = 'NF-e'
        Font.Style = [fsBold]
      end
      object ppCanhotoLabelNumero: TQRLabel
        Left = 480
        Top = 178
        Width = 24
        Height = 16
        Caption = 'Nº'
        Font.Style = [fsBold]
      end
      object ppCanhotoNumero: TQRDBText
        Left = 506
        Top = 178
        Width = 90
        Height = 16
        DataSet = Q_Relatorio
        DataField = 'NOTA_SAIDA'
        Font.Style = [fsBold]
      end
      object ppCanhotoLabelSerie: TQRLabel
        Left = 600
        Top = 178
        Width = 50
        Height = 16
        Caption = 'SÉRIE :'
        Font.Style = [fsBold]
      end
      object ppCanhotoSerie: TQRDBText
        Left = 652
        Top = 178
        Width = 60
        Height = 16
        DataSet = Q_Relatorio
        DataField = 'SERIE'
        Font.Style = [fsBold]
      end
      object ppCanhotoCliente: TQRDBText
        Left = 6
        Top = 206
        Width = 460
        Height = 16
        DataSet = Q_Relatorio
        DataField = 'RAZAO_SOCIAL_CLIENTE'
      end
      object ppCanhotoCodigoBarras: TQRCodigoBarras128
        Left = 480
        Top = 196
        Width = 232
        Height = 30
        DataSet = Q_Relatorio
        DataField = 'CODBARRA'
      end
      object ppNotaCancelada: TQRLabel
        Left = 160
        Top = 212
        Width = 200
        Height = 16
        Caption = 'Nota Cancelada'
        Font.Size = 10
        Font.Style = [fsBold]
      end
    end
    object ppFooterBand1: TQRBand
      BandType = rbPageFooter
      Height = 24
      object ppDataHora: TQRSysData
        Left = 0
        Top = 4
        Width = 140
        Height = 16
        Data = qrsDateTime
      end
      object ppPagina: TQRSysData
        Left = 200
        Top = 4
        Width = 80
        Height = 16
        Data = qrsPageNumber
        Text = 'Página '
      end
      object ppPaginas: TQRSysData
        Left = 282
        Top = 4
        Width = 60
        Height = 16
        Data = qrsPageCount
        Text = 'de '
      end
      object ppUsuario: TQRLabel
        Left = 360
        Top = 4
        Width = 180
        Height = 16
        Caption = ''
      end
      object ppProduto: TQRLabel
        Left = 560
        Top = 4
        Width = 158
        Height = 16
        Caption = 'DURNA - Sistemas Corporativos'
        Alignment = taRightJustify
      end
    end
  end
end
