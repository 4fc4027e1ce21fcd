inherited F_Rel_Expedicao: TF_Rel_Expedicao
  Width = 760
  Height = 520
  Caption = 'Romaneio para Carregamento'
  object Q_Empresa: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_Empresa: TDataSource
    DataSet = Q_Empresa
  end
  object Q_Romaneio: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_Romaneio: TDataSource
    DataSet = Q_Romaneio
  end
  object Q_Relatorio: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_ResumoLocalEmbarque: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_ResumoDataProducao: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_ResumoAbate: TQuery
    DatabaseName = 'Data_Base'
  end
  inherited Panel_ToolBar: TPanel
    inherited Panel_TopToolBar: TPanel
      inherited ToolBar1: TToolBar
        object b_seleciona: TSpeedButton
          Width = 90
          Caption = '&Selecionar tudo'
        end
        object SpeedButton1: TSpeedButton
          Width = 60
          Caption = '&Matricial'
          Hint = 'Imprime o romaneio em impressora matricial'
          ShowHint = True
        end
      end
    end
  end
  object lblEmpresa: TLabel
    Left = 8
    Top = 64
    Width = 60
    Height = 13
    Caption = 'Empresa'
  end
  object combo_empresas: TDBLookupComboBox
    Left = 72
    Top = 60
    Width = 320
    Height = 21
    ListSource = DS_Empresa
    KeyField = 'CODIGO_EMPRESA'
    ListField = 'NOME'
  end
  object lblPeriodo: TLabel
    Left = 400
    Top = 64
    Width = 50
    Height = 13
    Caption = 'Período'
  end
  object AdrockDateTimeEdit1: TDateEdit
    Left = 454
    Top = 60
    Width = 100
    Height = 21
  end
  object AdrockDateTimeEdit2: TDateEdit
    Left = 560
    Top = 60
    Width = 100
    Height = 21
  end
  object b_executa: TSpeedButton
    Left = 666
    Top = 59
    Width = 70
    Height = 23
    Caption = 'Pesquisar'
  end
  object CheckBox1: TCheckBox
    Left = 72
    Top = 88
    Width = 120
    Height = 17
    Caption = 'Não Expedidos'
    Checked = True
  end
  object CheckBox2: TCheckBox
    Left = 200
    Top = 88
    Width = 100
    Height = 17
    Caption = 'Expedidos'
  end
  object cbxResumoLinha: TCheckBox
    Left = 8
    Top = 112
    Width = 300
    Height = 17
    Caption = 'Imprimir Resumo por Linha de Produto'
  end
  object chkOrdenarResumo: TCheckBox
    Left = 320
    Top = 112
    Width = 300
    Height = 17
    Caption = 'Ordenar Resumo por Código Produto'
  end
  object chkPreferenciasLinha: TCheckBox
    Left = 8
    Top = 132
    Width = 300
    Height = 17
    Caption = 'Imprimir Preferências de Linha de Produto'
  end
  object CHK_ImprimirPorPedido: TCheckBox
    Left = 320
    Top = 132
    Width = 300
    Height = 17
    Caption = 'Imprimir Observações por Pedido'
  end
  object DBGrid1: TDBGrid
    Left = 8
    Top = 156
    Width = 728
    Height = 320
    DataSource = DS_Romaneio
    ReadOnly = True
    Columns = <
      item
        FieldName = 'DATA'
        Title.Caption = 'Data'
        Width = 80
      end
      item
        FieldName = 'SEQUENCIAL_ROMANEIO'
        Title.Caption = 'Romaneio'
        Width = 70
      end
      item
        FieldName = 'REGIAO_VENDA'
        Title.Caption = 'Região Venda'
        Width = 120
      end
      item
        FieldName = 'OBSERVACAO'
        Title.Caption = 'Observação'
        Width = 220
      end
      item
        FieldName = 'PEDIDOS'
        Title.Caption = 'Pedidos'
        Width = 60
      end
      item
        FieldName = 'AGENTE'
        Title.Caption = 'Agente'
        Width = 160
      end>
  end
  object ppRpt_Romaneio_Carregamento: TQuickRep
    DataSet = Q_Relatorio
    ReportTitle = 'Romaneio para Carregamento'
    Page.LeftMargin = 10
    Page.RightMargin = 10
    Page.TopMargin = 10
    Page.BottomMargin = 10
    object ppHeaderBand1: TQRBand
      BandType = rbPageHeader
      Height = 92
      object ppLogo: TQRImage
        Left = 0
        Top = 0
        Width = 120
        Height = 52
      end
      object ppTitulo: TQRLabel
        Left = 200
        Top = 2
        Width = 190
        Height = 18
        Caption = 'Expedição - Romaneio:'
        Font.Size = 12
        Font.Style = [fsBold]
      end
      object ppTituloRomaneio: TQRDBText
        Left = 392
        Top = 2
        Width = 100
        Height = 18
        DataSet = Q_Relatorio
        DataField = 'SEQUENCIAL_ROMANEIO'
        Font.Style = [fsBold]
      end
      object ppPrograma: TQRLabel
        Left = 640
        Top = 2
        Width = 78
        Height = 14
        Caption = 'VEN082'
        Alignment = taRightJustify
      end
      object ppLabelEmpresa: TQRLabel
        Left = 200
        Top = 24
        Width = 60
        Height = 14
        Caption = 'Empresa:'
        Font.Style = [fsBold]
      end
      object ppEmpresa: TQRLabel
        Left = 262
        Top = 24
        Width = 456
        Height = 14
        Caption = ''
      end
      object ppLabelData: TQRLabel
        Left = 200
        Top = 40
        Width = 60
        Height = 14
        Caption = 'Data:'
        Font.Style = [fsBold]
      end
      object ppPeriodo: TQRLabel
        Left = 262
        Top = 40
        Width = 200
        Height = 14
        Caption = ''
      end
      object ppNaoExpedidos: TQRCheckBox
        Left = 0
        Top = 58
        Width = 110
        Height = 14
        Caption = 'Não Expedidos'
      end
      object ppExpedidos: TQRCheckBox
        Left = 112
        Top = 58
        Width = 90
        Height = 14
        Caption = 'Expedidos'
      end
      object ppResumoLinha: TQRCheckBox
        Left = 204
        Top = 58
        Width = 250
        Height = 14
        Caption = 'Imprimir Resumo por Linha de Produto'
      end
      object ppOrdenarResumo: TQRCheckBox
        Left = 456
        Top = 58
        Width = 262
        Height = 14
        Caption = 'Ordenar Resumo por Código Produto'
      end
      object ppPreferenciasLinha: TQRCheckBox
        Left = 0
        Top = 74
        Width = 300
        Height = 14
        Caption = 'Imprimir Preferências de Linha de Produto'
      end
      object ppImprimirPorPedido: TQRCheckBox
        Left = 302
        Top = 74
        Width = 300
        Height = 14
        Caption = 'Imprimir Observações por Pedido'
      end
    end
    object ppGroupHeaderRomaneio: TQRGroup
      Expression = 'SEQUENCIAL_ROMANEIO'
      Height = 0
      ForceNewPage = True
      FooterBand = ppGroupFooterBand2
    end
    object ppGroupHeaderBand1: TQRGroup
      Expression = 'LOCAL_EMBARQUE'
      Height = 118
      ForceNewPage = True
      object ppLabelRomaneio: TQRLabel
        Left = 0
        Top = 4
        Width = 70
        Height = 14
        Caption = 'Romaneio:'
        Font.Style = [fsBold]
      end
      object ppRomaneio: TQRDBText
        Left = 72
        Top = 4
        Width = 80
        Height = 14
        DataSet = Q_Relatorio
        DataField = 'SEQUENCIAL_ROMANEIO'
      end
      object ppLabelAgente: TQRLabel
        Left = 160
        Top = 4
        Width = 50
        Height = 14
        Caption = 'Agente:'
        Font.Style = [fsBold]
      end
      object ppAgente: TQRDBText
        Left = 212
        Top = 4
        Width = 300
        Height = 14
        DataSet = Q_Relatorio
        DataField = 'NOME_FANTASIA_AGENTE'
      end
      object ppLabelDataRomaneio: TQRLabel
        Left = 520
        Top = 4
        Width = 40
        Height = 14
        Caption = 'Data:'
        Font.Style = [fsBold]
      end
      object ppDataRomaneio: TQRDBText
        Left = 562
        Top = 4
        Width = 156
        Height = 14
        DataSet = Q_Relatorio
        DataField = 'DATA'
        Mask = 'dd/mm/yyyy'
      end
      object ppLabelPedidos: TQRLabel
        Left = 0
        Top = 20
        Width = 70
        Height = 14
        Caption = 'Pedidos:'
        Font.Style = [fsBold]
      end
      object ppPedidos: TQRDBText
        Left = 72
        Top = 20
        Width = 80
        Height = 14
        DataSet = Q_Relatorio
        DataField = 'PEDIDO'
      end
      object ppLabelCidade: TQRLabel
        Left = 160
        Top = 20
        Width = 50
        Height = 14
        Caption = 'Cidade:'
        Font.Style = [fsBold]
      end
      object ppCidadeAgente: TQRDBText
        Left = 212
        Top = 20
        Width = 200
        Height = 14
        DataSet = Q_Relatorio
        DataField = 'CIDADE_AGENTE'
      end
      object ppUfAgente: TQRDBText
        Left = 414
        Top = 20
        Width = 30
        Height = 14
        DataSet = Q_Relatorio
        DataField = 'UF_AGENTE'
      end
      object ppLabelPlaca: TQRLabel
        Left = 520
        Top = 20
        Width = 40
        Height = 14
        Caption = 'Placa:'
        Font.Style = [fsBold]
      end
      object ppPlaca: TQRDBText
        Left = 562
        Top = 20
        Width = 80
        Height = 14
        DataSet = Q_Relatorio
        DataField = 'PLACA_VEICULO'
      end
      object ppUfPlaca: TQRDBText
        Left = 644
        Top = 20
        Width = 30
        Height = 14
        DataSet = Q_Relatorio
        DataField = 'UF_PLACA'
      end
      object ppLabelInvoice: TQRLabel
        Left = 0
        Top = 36
        Width = 70
        Height = 14
        Caption = 'Invoice:'
        Font.Style = [fsBold]
      end
      object ppInvoice: TQRDBText
        Left = 72
        Top = 36
        Width = 120
        Height = 14
        DataSet = Q_Relatorio
        DataField = 'NUMERO_INVOICE'
      end
      object ppLabelOrdemVenda: TQRLabel
        Left = 200
        Top = 36
        Width = 80
        Height = 14
        Caption = 'Ordem Venda:'
        Font.Style = [fsBold]
      end
      object ppOrdemVenda: TQRDBText
        Left = 282
        Top = 36
        Width = 100
        Height = 14
        DataSet = Q_Relatorio
        DataField = 'ID_ORDEM_VENDA'
      end
      object ppLabelContainer: TQRLabel
        Left = 400
        Top = 36
        Width = 70
        Height = 14
        Caption = 'Container:'
        Font.Style = [fsBold]
      end
      object ppContainer: TQRDBText
        Left = 472
        Top = 36
        Width = 200
        Height = 14
        DataSet = Q_Relatorio
        DataField = 'NUMERO_CONTAINER'
      end
      object ppLabelObservacao: TQRLabel
        Left = 0
        Top = 60
        Width = 80
        Height = 14
        Caption = 'Observação:'
        Font.Style = [fsBold]
      end
      object ppObservacao: TQRDBText
        Left = 82
        Top = 60
        Width = 636
        Height = 14
        DataSet = Q_Relatorio
        DataField = 'OBSERVACOES'
      end
      object ppLocalEmbarque: TQRDBText
        Left = 0
        Top = 80
        Width = 300
        Height = 14
        DataSet = Q_Relatorio
        DataField = 'LOCAL_EMBARQUE_DEF'
        Font.Style = [fsBold]
      end
      object ppColunaProduto: TQRLabel
        Left = 0
        Top = 100
        Width = 60
        Height = 14
        Caption = 'Produto'
        Font.Style = [fsBold]
      end
      object ppColunaDescricao: TQRLabel
        Left = 62
        Top = 100
        Width = 200
        Height = 14
        Caption = 'Descrição'
        Font.Style = [fsBold]
      end
      object ppColunaQtde: TQRLabel
        Left = 330
        Top = 100
        Width = 70
        Height = 14
        Caption = 'Qtde.'
        Font.Style = [fsBold]
        Alignment = taRightJustify
      end
      object ppColunaUnd: TQRLabel
        Left = 404
        Top = 100
        Width = 30
        Height = 14
        Caption = 'Und'
        Font.Style = [fsBold]
      end
      object ppColunaEmbarque: TQRLabel
        Left = 436
        Top = 100
        Width = 70
        Height = 14
        Caption = 'Embarque'
        Font.Style = [fsBold]
      end
      object ppColunaDias: TQRLabel
        Left = 508
        Top = 100
        Width = 40
        Height = 14
        Caption = 'Dias*'
        Font.Style = [fsBold]
      end
      object ppColunaSif: TQRLabel
        Left = 550
        Top = 100
        Width = 168
        Height = 14
        Caption = 'SIF ñ Permitidos'
        Font.Style = [fsBold]
      end
    end
    object ppGroupHeaderEmbalagem: TQRGroup
      Expression = 'TIPO_EMBALAGEM'
      Height = 18
      ForceNewPage = True
      FooterBand = ppGroupFooterBand7
      object ppLabelTipoEmbalagem: TQRLabel
        Left = 0
        Top = 2
        Width = 100
        Height = 14
        Caption = 'Tipo Embalagem:'
        Font.Style = [fsBold]
      end
      object ppTipoEmbalagem: TQRDBText
        Left = 102
        Top = 2
        Width = 300
        Height = 14
        DataSet = Q_Relatorio
        DataField = 'TIPO_EMBALAGEM'
        Font.Style = [fsBold]
      end
    end
    object ppGroupHeaderBand8: TQRGroup
      Expression = 'SEQUENCIAL_PEDIDO'
      Height = 50
      object ppLabelOrdem: TQRLabel
        Left = 0
        Top = 2
        Width = 120
        Height = 14
        Caption = 'Ordem Carregamento:'
        Font.Style = [fsBold]
      end
      object ppOrdem: TQRDBText
        Left = 122
        Top = 2
        Width = 120
        Height = 14
        DataSet = Q_Relatorio
        DataField = 'DESCRICAO_ORDEM_CARREGAMENTO'
      end
      object ppLabelCliente: TQRLabel
        Left = 250
        Top = 2
        Width = 50
        Height = 14
        Caption = 'Cliente:'
        Font.Style = [fsBold]
      end
      object ppCliente: TQRDBText
        Left = 302
        Top = 2
        Width = 250
        Height = 14
        DataSet = Q_Relatorio
        DataField = 'NOME_FANTASIA_CLIENTE'
      end
      object ppLabelCidadeCliente: TQRLabel
        Left = 0
        Top = 18
        Width = 50
        Height = 14
        Caption = 'Cidade:'
        Font.Style = [fsBold]
      end
      object ppCidade: TQRDBText
        Left = 52
        Top = 18
        Width = 190
        Height = 14
        DataSet = Q_Relatorio
        DataField = 'CIDADE'
      end
      object ppLabelPedido: TQRLabel
        Left = 250
        Top = 18
        Width = 50
        Height = 14
        Caption = 'Pedido:'
        Font.Style = [fsBold]
      end
      object ppPedido: TQRDBText
        Left = 302
        Top = 18
        Width = 100
        Height = 14
        DataSet = Q_Relatorio
        DataField = 'SEQUENCIAL_PEDIDO'
      end
      object ppLabelNotaFiscal: TQRLabel
        Left = 410
        Top = 18
        Width = 80
        Height = 14
        Caption = 'Nota Fiscal:'
        Font.Style = [fsBold]
      end
      object ppNotaFiscal: TQRDBText
        Left = 492
        Top = 18
        Width = 100
        Height = 14
        DataSet = Q_Relatorio
        DataField = 'MAIOR_NOTA'
      end
      object ppLabelObsPedido: TQRLabel
        Left = 0
        Top = 34
        Width = 30
        Height = 14
        Caption = 'Obs:'
        Font.Style = [fsBold]
      end
      object ppDBText11: TQRDBText
        Left = 32
        Top = 34
        Width = 686
        Height = 14
        DataSet = Q_Relatorio
        DataField = 'OBS_PEDIDO'
      end
    end
    object ppDetailBand1: TQRBand
      BandType = rbDetail
      Height = 30
      object ppCodigoProduto: TQRDBText
        Left = 0
        Top = 1
        Width = 60
        Height = 14
        DataSet = Q_Relatorio
        DataField = 'CODIGO_PRODUTO'
      end
      object ppDescricaoProduto: TQRDBText
        Left = 62
        Top = 1
        Width = 264
        Height = 14
        DataSet = Q_Relatorio
        DataField = 'DESCRICAO_PRODUTO'
      end
      object ppQuantidade: TQRDBText
        Left = 330
        Top = 1
        Width = 70
        Height = 14
        DataSet = Q_Relatorio
        DataField = 'QUANTIDADE_EXIBIR'
        Mask = '#,0.###;-#,0.###'
        Alignment = taRightJustify
      end
      object ppUnidade: TQRDBText
        Left = 404
        Top = 1
        Width = 30
        Height = 14
        DataSet = Q_Relatorio
        DataField = 'CODIGO_UNIDADE_MEDIDA'
      end
      object ppTipoEmbarque: TQRDBText
        Left = 436
        Top = 1
        Width = 70
        Height = 14
        DataSet = Q_Relatorio
        DataField = 'TIPO_EMBARQUE'
      end
      object ppLimiteProducao: TQRDBText
        Left = 508
        Top = 1
        Width = 40
        Height = 14
        DataSet = Q_Relatorio
        DataField = 'LIMITE_DATA_PRODUCAO'
      end
      object ppSifBloqueado: TQRDBText
        Left = 550
        Top = 1
        Width = 168
        Height = 14
        DataSet = Q_Relatorio
        DataField = 'SIF_BLOQUEADO'
      end
      object ppCampanhaFifo: TQRDBText
        Left = 62
        Top = 15
        Width = 400
        Height = 14
        DataSet = Q_Relatorio
        DataField = 'ID_CAMPANHA_FIFO'
      end
    end
    object ppGroupFooterBand7: TQRSubDetail
      BandType = rbGroupFooter
      Height = 4
      object ppSubResumoLocalEmbarque: TQuickRep
        DataSet = Q_ResumoLocalEmbarque
        object ppResumoTitulo: TQRBand
          BandType = rbTitle
          Height = 70
          object ppTituloResumo: TQRLabel
            Left = 0
            Top = 2
            Width = 400
            Height = 16
            Caption = 'Resumo por Produto - Tipo Embalagem'
            Font.Size = 10
            Font.Style = [fsBold]
          end
          object ppResumoLabelInvoice: TQRLabel
            Left = 0
            Top = 20
            Width = 60
            Height = 14
            Caption = 'Invoice:'
            Font.Style = [fsBold]
          end
          object ppResumoInvoice: TQRDBText
            Left = 62
            Top = 20
            Width = 120
            Height = 14
            DataSet = Q_ResumoLocalEmbarque
            DataField = 'NUMERO_INVOICE'
          end
          object ppResumoLabelOrdemVenda: TQRLabel
            Left = 190
            Top = 20
            Width = 80
            Height = 14
            Caption = 'Ordem Venda:'
            Font.Style = [fsBold]
          end
          object ppResumoOrdemVenda: TQRDBText
            Left = 272
            Top = 20
            Width = 100
            Height = 14
            DataSet = Q_ResumoLocalEmbarque
            DataField = 'ID_ORDEM_VENDA'
          end
          object ppResumoLabelContainer: TQRLabel
            Left = 380
            Top = 20
            Width = 70
            Height = 14
            Caption = 'Container:'
            Font.Style = [fsBold]
          end
          object ppResumoContainer: TQRDBText
            Left = 452
            Top = 20
            Width = 200
            Height = 14
            DataSet = Q_ResumoLocalEmbarque
            DataField = 'NUMERO_CONTAINER'
          end
          object ppResumoObservacao: TQRMemo
            Left = 0
            Top = 53
            Width = 718
            Height = 14
          end
        end
        object ppResumoGrupoTipo: TQRGroup
          Expression = 'TIPO_RESUMO'
          Height = 34
          FooterBand = ppResumoRodapeTipo
          object ppTipoResumo: TQRDBText
            Left = 0
            Top = 2
            Width = 100
            Height = 14
            DataSet = Q_ResumoLocalEmbarque
            DataField = 'TIPO_RESUMO'
            Font.Style = [fsBold]
          end
          object ppResumoColunaProduto: TQRLabel
            Left = 0
            Top = 18
            Width = 60
            Height = 14
            Caption = 'Produto'
            Font.Style = [fsBold]
          end
          object ppResumoColunaDescricao: TQRLabel
            Left = 62
            Top = 18
            Width = 300
            Height = 14
            Caption = 'Descrição'
            Font.Style = [fsBold]
          end
          object ppResumoColunaUnidades: TQRLabel
            Left = 420
            Top = 18
            Width = 120
            Height = 14
            Caption = 'Total (Unidades)'
            Font.Style = [fsBold]
            Alignment = taRightJustify
          end
          object ppResumoColunaQuilos: TQRLabel
            Left = 560
            Top = 18
            Width = 120
            Height = 14
            Caption = 'Total (Quilos)'
            Font.Style = [fsBold]
            Alignment = taRightJustify
          end
        end
        object ppResumoDetalhe: TQRBand
          BandType = rbDetail
          Height = 16
          object ppResumoProduto: TQRDBText
            Left = 0
            Top = 1
            Width = 60
            Height = 14
            DataSet = Q_ResumoLocalEmbarque
            DataField = 'CODIGO_PRODUTO'
          end
          object ppResumoDescricao: TQRDBText
            Left = 62
            Top = 1
            Width = 350
            Height = 14
            DataSet = Q_ResumoLocalEmbarque
            DataField = 'DESCRICAO_PRODUTO'
          end
          object ppResumoQuantidade: TQRDBText
            Left = 420
            Top = 1
            Width = 120
            Height = 14
            DataSet = Q_ResumoLocalEmbarque
            DataField = 'QUANTIDADE'
            Mask = '#,0.##;-#,0.##'
            Alignment = taRightJustify
          end
          object ppResumoPeso: TQRDBText
            Left = 560
            Top = 1
            Width = 120
            Height = 14
            DataSet = Q_ResumoLocalEmbarque
            DataField = 'PESO'
            Mask = '#,0.000;-#,0.000'
            Alignment = taRightJustify
          end
        end
        object ppResumoRodapeTipo: TQRBand
          BandType = rbGroupFooter
          Height = 18
          object ppResumoLabelTotal: TQRLabel
            Left = 300
            Top = 2
            Width = 110
            Height = 14
            Caption = 'Total:'
            Font.Style = [fsBold]
            Alignment = taRightJustify
          end
          object ppResumoQuantidadeAcumulada: TQRDBText
            Left = 420
            Top = 2
            Width = 120
            Height = 14
            DataSet = Q_ResumoLocalEmbarque
            DataField = 'QUANTIDADE_ACUMULADA'
            Mask = '#,0.##;-#,0.##'
            Alignment = taRightJustify
            Font.Style = [fsBold]
          end
          object ppResumoPesoAcumulado: TQRDBText
            Left = 560
            Top = 2
            Width = 120
            Height = 14
            DataSet = Q_ResumoLocalEmbarque
            DataField = 'PESO_ACUMULADO'
            Mask = '#,0.000;-#,0.000'
            Alignment = taRightJustify
            Font.Style = [fsBold]
          end
        end
        object ppResumoTotal: TQRBand
          BandType = rbSummary
          Height = 20
          object ppResumoLabelTotalEmbalagem: TQRLabel
            Left = 240
            Top = 2
            Width = 170
            Height = 14
            Caption = 'Total - Tipo Embalagem:'
            Font.Style = [fsBold]
            Alignment = taRightJustify
          end
          object ppResumoTotalQuantidade: TQRLabel
            Left = 420
            Top = 2
            Width = 120
            Height = 14
            Caption = ''
            Font.Style = [fsBold]
            Alignment = taRightJustify
          end
          object ppResumoTotalPeso: TQRLabel
            Left = 560
            Top = 2
            Width = 120
            Height = 14
            Caption = ''
            Font.Style = [fsBold]
            Alignment = taRightJustify
          end
        end
      end
    end
    object ppGroupFooterBand2: TQRSubDetail
      BandType = rbGroupFooter
      Height = 18
      object ppNotaDias: TQRLabel
        Left = 0
        Top = 2
        Width = 300
        Height = 14
        Caption = '*Dias Máximo Produção'
      end
      object ppSubResumoAbate: TQuickRep
        DataSet = Q_ResumoAbate
        object ppAbateCabecalho: TQRBand
          BandType = rbTitle
          Height = 18
          object ppAbateColunaProducao: TQRLabel
            Left = 0
            Top = 2
            Width = 90
            Height = 14
            Caption = 'Fecha Prod.'
            Font.Style = [fsBold]
          end
          object ppAbateColunaLote: TQRLabel
            Left = 100
            Top = 2
            Width = 90
            Height = 14
            Caption = 'Lote'
            Font.Style = [fsBold]
          end
          object ppAbateColunaAbate: TQRLabel
            Left = 200
            Top = 2
            Width = 90
            Height = 14
            Caption = 'Fecha Faena'
            Font.Style = [fsBold]
          end
          object ppAbateColunaOrigem: TQRLabel
            Left = 300
            Top = 2
            Width = 200
            Height = 14
            Caption = 'Origem'
            Font.Style = [fsBold]
          end
        end
        object ppAbateDetalhe: TQRBand
          BandType = rbDetail
          Height = 16
          object ppAbateProducao: TQRDBText
            Left = 0
            Top = 1
            Width = 90
            Height = 14
            DataSet = Q_ResumoAbate
            DataField = 'FECHA_PRODUCAO'
          end
          object ppAbateLote: TQRDBText
            Left = 100
            Top = 1
            Width = 90
            Height = 14
            DataSet = Q_ResumoAbate
            DataField = 'LOTE'
          end
          object ppAbateData: TQRDBText
            Left = 200
            Top = 1
            Width = 90
            Height = 14
            DataSet = Q_ResumoAbate
            DataField = 'DATA_ABATE'
          end
          object ppAbateOrigem: TQRDBText
            Left = 300
            Top = 1
            Width = 200
            Height = 14
            DataSet = Q_ResumoAbate
            DataField = 'ORIGEM'
          end
        end
        object ppAbateRodape: TQRBand
          BandType = rbSummary
          Height = 18
          object ppAbateLabelDesde: TQRLabel
            Left = 0
            Top = 2
            Width = 160
            Height = 14
            Caption = 'Fecha vencimiento desde:.'
            Font.Style = [fsBold]
          end
          object ppAbateValidadeInicial: TQRDBText
            Left = 162
            Top = 2
            Width = 90
            Height = 14
            DataSet = Q_ResumoAbate
            DataField = 'VALIDADE_INICIAL'
          end
          object ppAbateLabelAte: TQRLabel
            Left = 260
            Top = 2
            Width = 50
            Height = 14
            Caption = 'hasta:'
            Font.Style = [fsBold]
          end
          object ppAbateValidadeFinal: TQRDBText
            Left = 312
            Top = 2
            Width = 90
            Height = 14
            DataSet = Q_ResumoAbate
            DataField = 'VALIDADE_FINAL'
          end
        end
      end
    end
    object ppFooterBand1: TQRBand
      BandType = rbPageFooter
      Height = 22
      object ppDataHora: TQRSysData
        Left = 0
        Top = 4
        Width = 120
        Height = 14
        Data = qrsDateTime
      end
      object ppPagina: TQRSysData
        Left = 160
        Top = 4
        Width = 90
        Height = 14
        Data = qrsPageNumber
        Text = 'Página: '
      end
      object ppUsuario: TQRLabel
        Left = 280
        Top = 4
        Width = 200
        Height = 14
        Caption = ''
      end
      object ppProduto: TQRLabel
        Left = 500
        Top = 4
        Width = 218
        Height = 14
        Caption = 'DURNA - Sistemas Corporativos'
        Alignment = taRightJustify
      end
    end
  end
  object ppSubResumoDataProducao: TQuickRep
    DataSet = Q_ResumoDataProducao
    object ppResumoDPTitulo: TQRBand
      BandType = rbTitle
      Height = 70
      object ppTituloResumoDP: TQRLabel
        Left = 0
        Top = 2
        Width = 400
        Height = 14
        Caption = 'Resumo por Produto - Tipo Embalagem'
        Font.Size = 10
        Font.Style = [fsBold]
      end
      object ppResumoDPLabelInvoice: TQRLabel
        Left = 0
        Top = 20
        Width = 60
        Height = 14
        Caption = 'Invoice:'
        Font.Style = [fsBold]
      end
      object ppResumoDPInvoice: TQRDBText
        Left = 62
        Top = 20
        Width = 120
        Height = 14
        DataSet = Q_ResumoDataProducao
        DataField = 'NUMERO_INVOICE'
      end
      object ppResumoDPLabelOrdemVenda: TQRLabel
        Left = 190
        Top = 20
        Width = 80
        Height = 14
        Caption = 'Ordem Venda:'
        Font.Style = [fsBold]
      end
      object ppResumoDPOrdemVenda: TQRDBText
        Left = 272
        Top = 20
        Width = 100
        Height = 14
        DataSet = Q_ResumoDataProducao
        DataField = 'ID_ORDEM_VENDA'
      end
      object ppResumoDPLabelContainer: TQRLabel
        Left = 380
        Top = 20
        Width = 70
        Height = 14
        Caption = 'Container:'
        Font.Style = [fsBold]
      end
      object ppResumoDPContainer: TQRDBText
        Left = 452
        Top = 20
        Width = 200
        Height = 14
        DataSet = Q_ResumoDataProducao
        DataField = 'NUMERO_CONTAINER'
      end
      object ppResumoDPObservacao: TQRMemo
        Left = 0
        Top = 53
        Width = 718
        Height = 14
      end
    end
    object ppResumoDPGrupoTipo: TQRGroup
      Expression = 'TIPO_RESUMO'
      Height = 34
      FooterBand = ppResumoDPRodapeTipo
      object ppResumoDPTipoResumo: TQRDBText
        Left = 0
        Top = 2
        Width = 100
        Height = 14
        DataSet = Q_ResumoDataProducao
        DataField = 'TIPO_RESUMO'
        Font.Style = [fsBold]
      end
      object ppResumoDPColunaProduto: TQRLabel
        Left = 0
        Top = 18
        Width = 60
        Height = 14
        Caption = 'Produto'
        Font.Style = [fsBold]
      end
      object ppResumoDPColunaDescricao: TQRLabel
        Left = 62
        Top = 18
        Width = 300
        Height = 14
        Caption = 'Descrição'
        Font.Style = [fsBold]
      end
      object ppResumoDPColunaQuantidade: TQRLabel
        Left = 380
        Top = 18
        Width = 110
        Height = 14
        Caption = 'Quantidade (Un)'
        Font.Style = [fsBold]
        Alignment = taRightJustify
      end
      object ppResumoDPColunaPeso: TQRLabel
        Left = 500
        Top = 18
        Width = 100
        Height = 14
        Caption = 'Total (Kg)'
        Font.Style = [fsBold]
        Alignment = taRightJustify
      end
      object ppResumoDPColunaData: TQRLabel
        Left = 620
        Top = 18
        Width = 98
        Height = 14
        Caption = 'Data Produção'
        Font.Style = [fsBold]
      end
    end
    object ppResumoDPGrupoConservacao: TQRGroup
      Expression = 'TIPO_CONSERVACAO'
      Height = 16
      object ppResumoDPLabelConservacao: TQRLabel
        Left = 0
        Top = 1
        Width = 110
        Height = 14
        Caption = 'Tipo Conservação:'
        Font.Style = [fsBold]
      end
      object ppResumoDPConservacao: TQRDBText
        Left = 112
        Top = 1
        Width = 300
        Height = 14
        DataSet = Q_ResumoDataProducao
        DataField = 'TIPO_CONSERVACAO'
      end
    end
    object ppResumoDPGrupoProduto: TQRGroup
      Expression = 'CODIGO_PRODUTO'
      Height = 16
      FooterBand = ppResumoDPRodapeProduto
      object ppResumoDPProduto: TQRDBText
        Left = 0
        Top = 1
        Width = 60
        Height = 14
        DataSet = Q_ResumoDataProducao
        DataField = 'CODIGO_PRODUTO'
      end
      object ppResumoDPDescricao: TQRDBText
        Left = 62
        Top = 1
        Width = 310
        Height = 14
        DataSet = Q_ResumoDataProducao
        DataField = 'DESCRICAO_PRODUTO'
      end
    end
    object ppResumoDPDetalhe: TQRBand
      BandType = rbDetail
      Height = 16
      object ppResumoDPCaixas: TQRDBText
        Left = 380
        Top = 1
        Width = 110
        Height = 14
        DataSet = Q_ResumoDataProducao
        DataField = 'TOTAL_CAIXAS'
        Mask = '#,0.##;-#,0.##'
        Alignment = taRightJustify
      end
      object ppResumoDPPesoData: TQRDBText
        Left = 500
        Top = 1
        Width = 100
        Height = 14
        DataSet = Q_ResumoDataProducao
        DataField = 'PESO_DATA_PRODUCAO'
        Mask = '#,0.000;-#,0.000'
        Alignment = taRightJustify
      end
      object ppResumoDPDataProducao: TQRDBText
        Left = 620
        Top = 1
        Width = 98
        Height = 14
        DataSet = Q_ResumoDataProducao
        DataField = 'DATA_PRODUCAO'
      end
      object ppResumoDPDataValidade: TQRDBText
        Left = 620
        Top = 1
        Width = 98
        Height = 14
        DataSet = Q_ResumoDataProducao
        DataField = 'DATA_VALIDADE'
      end
    end
    object ppResumoDPRodapeProduto: TQRBand
      BandType = rbGroupFooter
      Height = 18
      object ppResumoDPLabelTotalProduto: TQRLabel
        Left = 260
        Top = 2
        Width = 110
        Height = 14
        Caption = 'Total:'
        Font.Style = [fsBold]
        Alignment = taRightJustify
      end
      object ppResumoDPQuantidadeProduto: TQRDBText
        Left = 380
        Top = 2
        Width = 110
        Height = 14
        DataSet = Q_ResumoDataProducao
        DataField = 'QUANTIDADE'
        Mask = '#,0.##;-#,0.##'
        Alignment = taRightJustify
        Font.Style = [fsBold]
      end
      object ppResumoDPPesoProduto: TQRDBText
        Left = 500
        Top = 2
        Width = 100
        Height = 14
        DataSet = Q_ResumoDataProducao
        DataField = 'PESO'
        Mask = '#,0.000;-#,0.000'
        Alignment = taRightJustify
        Font.Style = [fsBold]
      end
    end
    object ppResumoDPRodapeTipo: TQRBand
      BandType = rbGroupFooter
      Height = 18
      object ppResumoDPLabelTotalGeral: TQRLabel
        Left = 260
        Top = 2
        Width = 110
        Height = 14
        Caption = 'Total Geral:'
        Font.Style = [fsBold]
        Alignment = taRightJustify
      end
      object ppResumoDPQuantidadeAcumulada: TQRDBText
        Left = 380
        Top = 2
        Width = 110
        Height = 14
        DataSet = Q_ResumoDataProducao
        DataField = 'QUANTIDADE_ACUMULADA'
        Mask = '#,0.##;-#,0.##'
        Alignment = taRightJustify
        Font.Style = [fsBold]
      end
      object ppResumoDPPesoAcumulado: TQRDBText
        Left = 500
        Top = 2
        Width = 100
        Height = 14
        DataSet = Q_ResumoDataProducao
        DataField = 'PESO_ACUMULADO'
        Mask = '#,0.000;-#,0.000'
        Alignment = taRightJustify
        Font.Style = [fsBold]
      end
    end
    object ppResumoDPTotal: TQRBand
      BandType = rbSummary
      Height = 20
      object ppResumoDPLabelTotalEmbalagem: TQRLabel
        Left = 200
        Top = 2
        Width = 170
        Height = 14
        Caption = 'Total - Tipo Embalagem:'
        Font.Style = [fsBold]
        Alignment = taRightJustify
      end
      object ppResumoDPTotalQuantidade: TQRDBText
        Left = 380
        Top = 2
        Width = 110
        Height = 14
        DataSet = Q_ResumoDataProducao
        DataField = 'QUANTIDADE_TOTAL'
        Mask = '#,0.##;-#,0.##'
        Alignment = taRightJustify
        Font.Style = [fsBold]
      end
      object ppResumoDPTotalPeso: TQRDBText
        Left = 500
        Top = 2
        Width = 100
        Height = 14
        DataSet = Q_ResumoDataProducao
        DataField = 'PESO_TOTAL'
        Mask = '#,0.000;-#,0.000'
        Alignment = taRightJustify
        Font.Style = [fsBold]
      end
    end
  end
end
