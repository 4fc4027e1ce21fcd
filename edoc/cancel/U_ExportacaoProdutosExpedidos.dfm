inherited F_ExportacaoProdutosExpedidos: TF_ExportacaoProdutosExpedidos
  Width = 1024
  Height = 600
  Caption = 'Exportação de Produtos Expedidos'
  WindowState = wsMaximized
  inherited Panel_ToolBar: TPanel
    Width = 1024
    inherited Panel_TopToolBar: TPanel
      Width = 1024
      inherited ToolBar1: TToolBar
        Width = 1024
      end
    end
  end
  object Q_Origem: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_Origem: TDataSource
    DataSet = Q_Origem
  end
  object Q_Destino: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_Destino: TDataSource
    DataSet = Q_Destino
  end
  object pnlOrigem: TPanel
    Width = 630
    Align = alLeft
    BevelOuter = bvNone
    object grpOrigem: TGroupBox
      Height = 76
      Align = alTop
      Caption = ' Origem '
      object lblPedidoOrigemTitulo: TLabel
        Left = 8
        Top = 22
        Width = 40
        Height = 13
        Caption = 'Pedido'
      end
      object nedtPedOrigem: TNumEdit
        Left = 52
        Top = 18
        Width = 90
        Height = 21
        Decimals = 0
        ShowSeparator = False
      end
      object btnPsqPedOrigem: TSpeedButton
        Left = 144
        Top = 17
        Width = 23
        Height = 23
        Caption = '...'
        Hint = 'Pesquisa assessores'
        ShowHint = True
      end
      object lblPedidoOrigem: TLabel
        Left = 172
        Top = 22
        Width = 270
        Height = 13
        Caption = '-'
      end
      object lblItemOrigemTitulo: TLabel
        Left = 8
        Top = 50
        Width = 40
        Height = 13
        Caption = 'Item'
      end
      object Edt_ItemOrigem: TNumEdit
        Left = 52
        Top = 46
        Width = 90
        Height = 21
        Decimals = 0
        ShowSeparator = False
      end
      object b_item_origem: TSpeedButton
        Left = 144
        Top = 45
        Width = 23
        Height = 23
        Caption = '...'
        Hint = 'Pesquisa assessores'
        ShowHint = True
      end
      object lb_ItemOrigem: TLabel
        Left = 172
        Top = 50
        Width = 270
        Height = 13
        Caption = '<Todos>'
      end
    end
    object cxGridOrigem: TcxGrid
      Align = alClient
      object cxGridOrigemDBTableView1: TcxGridDBTableView
        DataController.DataSource = DS_Origem
        OptionsView.GroupByBox = False
        OptionsData.Editing = False
        OptionsData.Inserting = False
        OptionsData.Deleting = False
        OptionsSelection.MultiSelect = True
        object cxGridOrigemDBTableView1NUMERO_CAIXA: TcxGridDBColumn
          Caption = 'Número Caixa'
          Width = 90
          DataBinding.FieldName = 'NUMERO_CAIXA'
          Options.Editing = False
          Options.Moving = False
        end
        object cxGridOrigemDBTableView1PRODUTO: TcxGridDBColumn
          Caption = 'Produto'
          Width = 200
          DataBinding.FieldName = 'PRODUTO'
          Options.Editing = False
          Options.Moving = False
        end
        object cxGridOrigemDBTableView1DATA_PRODUCAO: TcxGridDBColumn
          Caption = 'Data Produção'
          Width = 84
          DataBinding.FieldName = 'DATA_PRODUCAO'
          Options.Editing = False
          Options.Moving = False
        end
        object cxGridOrigemDBTableView1PESO: TcxGridDBColumn
          Caption = 'Peso'
          Width = 64
          DataBinding.FieldName = 'PESO'
          Properties.DisplayFormat = '##,###,##0.0'
          Options.Editing = False
          Options.Moving = False
        end
        object cxGridOrigemDBTableView1QUANTIDADE: TcxGridDBColumn
          Caption = 'Qtde'
          Width = 44
          DataBinding.FieldName = 'QUANTIDADE'
          Options.Editing = False
          Options.Moving = False
        end
        object cxGridOrigemDBTableView1CODIGO_SIF: TcxGridDBColumn
          Caption = 'SIF'
          Width = 44
          DataBinding.FieldName = 'CODIGO_SIF'
          Options.Editing = False
          Options.Moving = False
        end
        object cxGridOrigemDBTableView1ID_ITEM_PEDIDO_LOTE: TcxGridDBColumn
          Caption = 'Seq Item Lote'
          Width = 80
          DataBinding.FieldName = 'ID_ITEM_PEDIDO_LOTE'
          Options.Editing = False
          Options.Moving = False
        end
      end
      object cxGridOrigemLevel1: TcxGridLevel
        GridView = cxGridOrigemDBTableView1
      end
    end
  end
  object pnlBotoes: TPanel
    Width = 60
    Align = alLeft
    BevelOuter = bvNone
    object btnOrigemDestino: TButton
      Left = 8
      Top = 120
      Width = 44
      Height = 28
      Caption = '>'
      Hint = 'Insere o registro selecionado'
      ShowHint = True
    end
    object btnOrigemDestinoTodos: TButton
      Left = 8
      Top = 156
      Width = 44
      Height = 28
      Caption = '>>'
      Hint = 'Insere todos registros'
      ShowHint = True
    end
    object btnDestinoOrigem: TButton
      Left = 8
      Top = 192
      Width = 44
      Height = 28
      Caption = '<'
      Hint = 'Retorna o registro selecionado'
      ShowHint = True
    end
    object btnDestinoOrigemTodos: TButton
      Left = 8
      Top = 228
      Width = 44
      Height = 28
      Caption = '<<'
      Hint = 'Retorna todos registros'
      ShowHint = True
    end
  end
  object pnlDestino: TPanel
    Align = alClient
    BevelOuter = bvNone
    object grpDestino: TGroupBox
      Height = 76
      Align = alTop
      Caption = ' Destino '
      object lblPedidoDestinoTitulo: TLabel
        Left = 8
        Top = 22
        Width = 40
        Height = 13
        Caption = 'Pedido'
      end
      object nedtPedDestino: TNumEdit
        Left = 52
        Top = 18
        Width = 90
        Height = 21
        Decimals = 0
        ShowSeparator = False
      end
      object btnPsqPedDestino: TSpeedButton
        Left = 144
        Top = 17
        Width = 23
        Height = 23
        Caption = '...'
        Hint = 'Pesquisa assessores'
        ShowHint = True
      end
      object lblPedidoDestino: TLabel
        Left = 172
        Top = 22
        Width = 270
        Height = 13
        Caption = '-'
      end
      object lblItemDestinoTitulo: TLabel
        Left = 8
        Top = 50
        Width = 40
        Height = 13
        Caption = 'Item'
      end
      object Edt_ItemDestino: TNumEdit
        Left = 52
        Top = 46
        Width = 90
        Height = 21
        Decimals = 0
        ShowSeparator = False
      end
      object b_item_destino: TSpeedButton
        Left = 144
        Top = 45
        Width = 23
        Height = 23
        Caption = '...'
        Hint = 'Pesquisa assessores'
        ShowHint = True
      end
      object Lb_ItemDestino: TLabel
        Left = 172
        Top = 50
        Width = 270
        Height = 13
        Caption = '<Todos>'
      end
    end
    object cxGridDestino: TcxGrid
      Align = alClient
      object cxGridDestinoDBTableView1: TcxGridDBTableView
        DataController.DataSource = DS_Destino
        OptionsView.GroupByBox = False
        OptionsData.Editing = False
        OptionsData.Inserting = False
        OptionsData.Deleting = False
        OptionsSelection.MultiSelect = True
        object cxGridDestinoDBTableView1NUMERO_CAIXA: TcxGridDBColumn
          Caption = 'Número Caixa'
          Width = 90
          DataBinding.FieldName = 'NUMERO_CAIXA'
          Options.Editing = False
          Options.Moving = False
        end
        object cxGridDestinoDBTableView1PRODUTO: TcxGridDBColumn
          Caption = 'Produto'
          Width = 200
          DataBinding.FieldName = 'PRODUTO'
          Options.Editing = False
          Options.Moving = False
        end
        object cxGridDestinoDBTableView1DATA_PRODUCAO: TcxGridDBColumn
          Caption = 'Data Produção'
          Width = 84
          DataBinding.FieldName = 'DATA_PRODUCAO'
          Options.Editing = False
          Options.Moving = False
        end
        object cxGridDestinoDBTableView1PESO: TcxGridDBColumn
          Caption = 'Peso'
          Width = 64
          DataBinding.FieldName = 'PESO'
          Properties.DisplayFormat = '##,###,##0.0'
          Options.Editing = False
          Options.Moving = False
        end
        object cxGridDestinoDBTableView1QUANTIDADE: TcxGridDBColumn
          Caption = 'Qtde'
          Width = 44
          DataBinding.FieldName = 'QUANTIDADE'
          Options.Editing = False
          Options.Moving = False
        end
        object cxGridDestinoDBTableView1CODIGO_SIF: TcxGridDBColumn
          Caption = 'SIF'
          Width = 44
          DataBinding.FieldName = 'CODIGO_SIF'
          Options.Editing = False
          Options.Moving = False
        end
        object cxGridDestinoDBTableView1ID_ITEM_PEDIDO_LOTE: TcxGridDBColumn
          Caption = 'Seq Item Lote'
          Width = 80
          DataBinding.FieldName = 'ID_ITEM_PEDIDO_LOTE'
          Options.Editing = False
          Options.Moving = False
        end
      end
      object cxGridDestinoLevel1: TcxGridLevel
        GridView = cxGridDestinoDBTableView1
      end
    end
  end
end
