inherited F_NotasEntradaDetalheItemObjetoCustoDetalhe: TF_NotasEntradaDetalheItemObjetoCustoDetalhe
  Caption = 'Detalhes da Distribuição Financeira'
  Width = 560
  Height = 358
  inherited PopupMenu1: TPopupMenu
    inherited Novo1: TMenuItem
      Visible = False
    end
  end
  inherited Panel_ToolBar: TPanel
    Width = 560
    inherited Panel_TopToolBar: TPanel
      Width = 560
      inherited ToolBar1: TToolBar
        Width = 560
        inherited B_Novo: TSpeedButton
          Visible = False
        end
      end
    end
  end
  object Label1: TLabel
    Left = 8
    Top = 48
    Caption = 'Valor'
  end
  object DBEdit3: TDBEdit
    Left = 96
    Top = 44
    Width = 100
    Height = 21
    DataField = 'VALOR'
    TabOrder = 0
  end
  object Label5: TLabel
    Left = 8
    Top = 76
    Caption = 'Distribuído R$ '
  end
  object DBText5: TDBText
    Left = 104
    Top = 76
    Width = 100
    Height = 17
    DataField = 'VALOR_DISTRIBUIDO'
    Font.Color = clNavy
    Font.Style = [fsBold]
  end
  object Label6: TLabel
    Left = 248
    Top = 76
    Caption = 'A Distribuir R$ '
  end
  object DBText4: TDBText
    Left = 350
    Top = 76
    Width = 100
    Height = 17
    DataField = 'A_DISTRIBUIR'
    Font.Color = clRed
    Font.Style = [fsBold]
  end
  object GroupBox1: TGroupBox
    Left = 0
    Top = 100
    Width = 552
    Height = 120
    Caption = 'Destino'
    TabOrder = 1
    object Label2: TLabel
      Left = 8
      Top = 20
      Caption = 'Empenho'
    end
    object DBEdit2: TDBEdit
      Left = 96
      Top = 16
      Width = 90
      Height = 21
      DataField = 'CODIGO_EMPENHO'
      TabOrder = 0
    end
    object b_empenho: TSpeedButton
      Left = 188
      Top = 16
      Width = 23
      Height = 22
      Caption = '...'
      Hint = 'Consulta Empenho'
      ShowHint = True
    end
    object DBText2: TDBText
      Left = 216
      Top = 20
      Width = 320
      Height = 17
      DataField = 'DESCRICAO_EMPENHO'
    end
    object pnlbem: TPanel
      Left = 2
      Top = 42
      Width = 548
      Height = 30
      BevelOuter = bvNone
      TabOrder = 1
      object Label3: TLabel
        Left = 6
        Top = 6
        Caption = 'Bem'
      end
      object DBEdit4: TDBEdit
        Left = 94
        Top = 2
        Width = 90
        Height = 21
        DataField = 'CODIGO_BEM'
        TabOrder = 0
      end
      object b_equipamento: TSpeedButton
        Left = 186
        Top = 2
        Width = 23
        Height = 22
        Caption = '...'
        Hint = 'Consulta Bem'
        ShowHint = True
      end
      object DBText3: TDBText
        Left = 214
        Top = 6
        Width = 320
        Height = 17
        DataField = 'DESCRICAO_BEM'
      end
    end
    object Label4: TLabel
      Left = 8
      Top = 84
      Caption = 'Objeto Custo'
    end
    object DBEdit1: TDBEdit
      Left = 96
      Top = 80
      Width = 90
      Height = 21
      DataField = 'CODIGO_OBJETO_CUSTO'
      TabOrder = 2
    end
    object b_objeto_custo: TSpeedButton
      Left = 188
      Top = 80
      Width = 23
      Height = 22
      Caption = '...'
      Hint = 'Consulta Objeto Custo'
      ShowHint = True
    end
    object DBText1: TDBText
      Left = 216
      Top = 84
      Width = 320
      Height = 17
      DataField = 'DESCRICAO_OBJETO_CUSTO'
    end
  end
  object gpbFrotas: TGroupBox
    Left = 0
    Top = 224
    Width = 552
    Height = 60
    Caption = 'Frotas'
    TabOrder = 2
    object Label7: TLabel
      Left = 8
      Top = 24
      Caption = 'Quantidade'
    end
    object DBText6: TDBText
      Left = 96
      Top = 24
      Width = 100
      Height = 17
      DataField = 'QUANTIDADE_COMBUSTIVEL'
      Font.Color = clNavy
      Font.Style = [fsBold]
    end
    object Label8: TLabel
      Left = 240
      Top = 24
      Caption = 'KM Atual'
    end
    object edtKMAtual: TDBEdit
      Left = 300
      Top = 20
      Width = 100
      Height = 21
      DataField = 'KM_ATUAL'
      TabOrder = 0
    end
  end
  object Q_ContaContabil: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_ObjCusto: TQuery
    DatabaseName = 'Data_Base'
    SQL.Strings = (
      'SELECT /*PRG# 6776*/ CODIGO_OBJETO_CUSTO FROM DURNA_FIS.BEM WHERE ID_BEM = :ID_BEM')
  end
  object Q_INFORMAR_EQUIPAMENTO: TQuery
    DatabaseName = 'Data_Base'
    SQL.Strings = (
      'SELECT /*PRG# 6776*/ NVL(C.INFORMAR_EQUIPAMENTO_ITEM, 0) INFORMAR_EQUIPAMENTO,'
      '       T.EXIGE_OS_MNT_APLICACAO_DIRETA, T.TIPO_OS_APLICACAO_DIRETA'
      '  FROM DURNA_MAT.NOTA_ENTRADA N'
      '  JOIN DURNA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA'
      '  LEFT JOIN DURNA_MAT.TIPO_MOVIMENTACAO T ON T.CODIGO_TIPO_MOVIMENTACAO = C.CODIGO_TIPO_MOVIMENTACAO'
      ' WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA')
  end
end
