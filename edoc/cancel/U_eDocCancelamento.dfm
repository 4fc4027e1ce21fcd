inherited F_eDocCancelamento: TF_eDocCancelamento
  Width = 551
  Height = 420
  Caption = 'Cancelamento'
  inherited Panel_ToolBar: TPanel
    Width = 543
    inherited Panel_TopToolBar: TPanel
      Width = 543
      inherited ToolBar1: TToolBar
        Width = 543
        inherited B_Sair: TSpeedButton
          Caption = '&OK'
          Hint = 'Confirma os dados'
        end
        object SpeedButton3: TSpeedButton
          Left = 60
          Width = 60
          Caption = '&Sair'
          Hint = 'Fecha a tela'
          ShowHint = True
          Font.Color = clNavy
          Font.Style = [fsBold]
        end
      end
    end
  end
  object pnlJustificativa: TPanel
    Top = 48
    Width = 543
    Height = 96
    Align = alTop
    BevelOuter = bvNone
    object lblJustificativa: TLabel
      Left = 8
      Top = 4
      Width = 80
      Height = 13
      Caption = 'Justificativa'
    end
    object MemoJustificativaCancelamento: TMemo
      Left = 8
      Top = 20
      Width = 527
      Height = 70
      MaxLength = 255
      ScrollBars = ssVertical
    end
  end
  object pnlMotivoCancelamento: TPanel
    Top = 144
    Width = 543
    Height = 44
    Align = alTop
    BevelOuter = bvNone
    object lblMotivo: TLabel
      Left = 8
      Top = 4
      Width = 60
      Height = 13
      Caption = 'Motivo'
    end
    object rdbDesistenciaVenda: TRadioButton
      Left = 8
      Top = 20
      Width = 180
      Height = 17
      Caption = 'Desistência da Venda'
      Checked = True
    end
    object rdbNovoFaturamento: TRadioButton
      Left = 200
      Top = 20
      Width = 180
      Height = 17
      Caption = 'Novo Faturamento'
    end
  end
  object pnlRecepcaoFisica: TPanel
    Top = 188
    Width = 543
    Height = 48
    Align = alTop
    BevelOuter = bvNone
    object lblRecepcaoFisica: TLabel
      Left = 8
      Top = 4
      Width = 100
      Height = 13
      Caption = 'Recepção Física'
    end
    object edtRecepcaoFisica: TEdit
      Left = 8
      Top = 20
      Width = 121
      Height = 21
    end
    object spBtnPesquisaRecepFisica: TSpeedButton
      Left = 132
      Top = 19
      Width = 23
      Height = 23
      Caption = '...'
    end
  end
  object pnlPedidoDestino: TPanel
    Top = 236
    Width = 543
    Height = 48
    Align = alTop
    BevelOuter = bvNone
    object lblPedidoDestino: TLabel
      Left = 8
      Top = 4
      Width = 100
      Height = 13
      Caption = 'Pedido Destino'
    end
    object edtPedidoDestino: TEdit
      Left = 8
      Top = 20
      Width = 121
      Height = 21
    end
    object spBtnPesquisaPedidoDestino: TSpeedButton
      Left = 132
      Top = 19
      Width = 23
      Height = 23
      Caption = '...'
    end
    object btnTranferenciaExpedicao: TButton
      Left = 168
      Top = 18
      Width = 150
      Height = 25
      Caption = 'Transferir Expedição'
      Hint = 'Transferir Expedição do Pedido Origem para o Pedido Destino'
      ShowHint = True
    end
  end
  object pnlRealizouTransferencia: TPanel
    Top = 284
    Width = 543
    Height = 28
    Align = alTop
    BevelOuter = bvNone
    object ckbRealizaTransferencia: TCheckBox
      Left = 8
      Top = 6
      Width = 320
      Height = 17
      Caption = 'Realizou Transferência dos Produtos Expedidos'
      Enabled = False
    end
  end
  object pnlDocumentosItensLeitor: TPanel
    Top = 312
    Width = 543
    Height = 160
    Align = alTop
    BevelOuter = bvNone
    object grpBoxVariasNotasSelecionadas: TGroupBox
      Align = alClient
      Caption = ' Documentos com Leitor '
      object cxGrid2: TcxGrid
        Align = alClient
        object cxGrid2Level1NotasFat: TcxGridDBTableView
          DataController.DataSource = dtsDocumentosComLeitor
          OptionsView.GroupByBox = False
          OptionsData.Inserting = False
          OptionsData.Deleting = False
          OptionsSelection.MultiSelect = True
          object cxGrid2Level1NotasFatDocumento: TcxGridDBColumn
            Caption = 'Documento'
            Width = 90
            DataBinding.FieldName = 'NUMERO_DOCUMENTO'
            Options.Editing = False
          end
          object cxGrid2Level1NotasFatRecepcaoFisica: TcxGridDBColumn
            Caption = 'Recepção Física'
            Width = 110
            DataBinding.FieldName = 'ID_RECEPCAO_PRODUTO'
            Properties.Kind = pkButtonEdit
          end
          object cxGrid2Level1NotasFatPedidoDestino: TcxGridDBColumn
            Caption = 'Pedido Destino'
            Width = 110
            DataBinding.FieldName = 'SEQUENCIAL_PEDIDO_DESTINO'
            Properties.Kind = pkButtonEdit
          end
          object cxGrid2Level1NotasFatTransferencia: TcxGridDBColumn
            Caption = 'Transferência Expedição'
            Width = 140
            DataBinding.FieldName = 'FINALIZADA_TRANFERENCIA_PEDIDO'
            Properties.Kind = pkCheckBox
            Properties.ValueChecked = 1
            Properties.ValueUnchecked = 0
            Options.Editing = False
          end
          object cxGrid2Level1NotasFatbotaoTranferenciaExpedicao: TcxGridDBColumn
            Caption = ' '
            Width = 32
            DataBinding.FieldName = 'BOTAO_TRANFERENCIA_PEDIDO'
            Properties.Kind = pkButtonEdit
          end
        end
        object cxGrid2Level1: TcxGridLevel
          GridView = cxGrid2Level1NotasFat
        end
      end
    end
  end
  object dtsDocumentosComLeitor: TDataSource
  end
end
